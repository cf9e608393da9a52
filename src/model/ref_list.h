#pragma once

#include "foundation/dyn_array.h"
#include "foundation/ref_object.h"
#include "foundation/ref_ptr.h"
#include "model/pointer_range.h"

// What the model's lists have in common: shared objects in the order in which they were added. Only the
// derived list adds to it, and so sees everything that its lookups must find.
template <class T>
class CRefList : public CRefObject {
public:
    int GetCount() const { return m_aItems.GetSize(); }
    T* GetAt(int index) const { return m_aItems[index].Get(); }
    CPointerRange<T> GetItems() const { return m_aItems; }
    auto begin() const { return GetItems().begin(); }
    auto end() const { return GetItems().end(); }

    // Makes room for as many items, for a list whose length is known before it is filled.
    void Reserve(int count) { m_aItems.Reserve(count); }

protected:
    // Returns the item's position.
    int Append(T* item) { return m_aItems.Add(item); }

    // Returns the new item, which only the list keeps alive.
    template <class... Args>
    T* AppendNew(const Args&... args)
    {
        return GetAt(Append(MakeRef<T>(args...).Get()));
    }

private:
    CDynArray<CRefPtr<T>> m_aItems{};
};

// Most of the model's lists stay empty, so their owners make them on first use.
template <class List>
List* GetOrMake(CRefPtr<List>& list)
{
    if (!list)
        list = MakeRef<List>();
    return list.Get();
}

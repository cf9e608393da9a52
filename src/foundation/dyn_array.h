#pragma once

#include "foundation/array_base.h"
#include "foundation/elements.h"

#include <utility>

// A growable array. It moves elements by copying their bytes, so an element must not point into itself
// (as std::string does), and whatever grows the array invalidates references to elements. No index is
// checked. New values arrive as copies, so they may come from the array itself.
template <class T>
class CDynArray : public CArrayBase {
public:
    constexpr CDynArray() = default;
    ~CDynArray() override { RemoveAll(); }

    T* GetData() { return static_cast<T*>(m_pData); }
    const T* GetData() const { return static_cast<const T*>(m_pData); }

    T& ElementAt(int index) { return GetData()[index]; }
    const T& ElementAt(int index) const { return GetData()[index]; }
    T& operator[](int index) { return ElementAt(index); }
    const T& operator[](int index) const { return ElementAt(index); }
    T GetAt(int index) const { return ElementAt(index); }
    // The one accessor that takes any index.
    T GetAtOrEmpty(int index) const { return index >= 0 && index < m_nSize ? ElementAt(index) : T(); }

    T* begin() { return GetData(); }
    T* end() { return GetData() + m_nSize; }
    const T* begin() const { return GetData(); }
    const T* end() const { return GetData() + m_nSize; }

    // A `growBy` of -1 keeps the step that the array has.
    void SetSize(int newSize, int growBy = -1, bool freeWhenEmpty = true)
    {
        if (growBy != -1)
            m_nGrowBy = growBy;

        if (newSize == 0 && freeWhenEmpty) {
            RemoveAll();
        } else if (newSize >= m_nSize) {
            Extend(newSize - m_nSize);
        } else {
            DestructElements(GetData() + newSize, m_nSize - newSize);
            m_nSize = newSize;
        }
    }

    // Frees the block too; the step stays.
    void RemoveAll()
    {
        if (m_pData) {
            DestructElements(GetData(), m_nSize);
            Free();
        }
    }

    void SetAtGrow(int index, T value)
    {
        if (index >= m_nSize)
            Extend(index + 1 - m_nSize);
        ElementAt(index) = std::move(value);
    }

    // Returns the index of the new element.
    int Add(T value)
    {
        const int index = m_nSize;
        Extend(1);
        ElementAt(index) = std::move(value);
        return index;
    }

    // Appends `count` empty elements, at least one, and returns the first of them. Where the block has room,
    // this takes a few instructions, so that code can be appended a byte at a time.
    T* AddEmpty(int count)
    {
        // Only a block has room, so an array without one grows.
        if (count > m_nCapacity - m_nSize) [[unlikely]]
            return AddEmptyGrowing(count);
        T* added = GetData() + m_nSize;
        ConstructElements(added, count);
        m_nSize += count;
        return added;
    }

    // An index beyond the end leaves empty elements in between.
    void InsertAt(int index, T value, int count = 1)
    {
        if (index >= m_nSize) {
            SetSize(index + count);
        } else {
            Reserve(m_nSize + count);
            MoveTail(index, index + count, sizeof(T));
            ConstructElements(GetData() + index, count);
        }
        for (int i = 0; i < count; ++i)
            ElementAt(index + i) = value;
    }

    // Keeps the block, even when no element is left.
    void RemoveAt(int index, int count = 1)
    {
        DestructElements(GetData() + index, count);
        MoveTail(index + count, index, sizeof(T));
    }

    // Makes room for `size` elements at once, so that adding up to that many moves nothing.
    void Reserve(int size)
    {
        if (size > m_nCapacity || !m_pData)
            Grow(size, sizeof(T));
    }

private:
    // Apart, so that the path with room needs no registers saved.
    [[gnu::noinline]] T* AddEmptyGrowing(int count)
    {
        const int oldSize = m_nSize;
        Extend(count);
        return GetData() + oldSize;
    }

    void Extend(int count)
    {
        const int oldSize = m_nSize;
        Reserve(oldSize + count);
        ConstructElements(GetData() + oldSize, count);
        m_nSize = oldSize + count;
    }
};

// Arrays are never copied by accident: this is the only way.
template <class T>
void CopyArray(CDynArray<T>& destination, const CDynArray<T>& source)
{
    destination.SetSize(source.GetSize());
    CopyElements(destination.GetData(), source.GetData(), source.GetSize());
}

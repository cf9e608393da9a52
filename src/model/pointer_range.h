#pragma once

#include "foundation/dyn_array.h"
#include "foundation/ref_ptr.h"

#include <cstddef>
#include <functional>
#include <iterator>

// An array of references seen as plain pointers, for range-for and the standard algorithms. It is valid
// until the array changes its size.
template <class T>
class CPointerRange {
public:
    class CIterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = T*;
        using pointer = void;
        using reference = T*;

        CIterator() = default;
        explicit CIterator(const CRefPtr<T>* slot) : m_pSlot(slot) {}

        T* operator*() const { return m_pSlot->Get(); }
        CIterator& operator++() { return *this = CIterator(m_pSlot + 1); }
        CIterator operator++(int) { return CIterator(m_pSlot++); }
        bool operator==(const CIterator&) const = default;

    private:
        const CRefPtr<T>* m_pSlot = nullptr;
    };

    CPointerRange() = default;
    CPointerRange(const CDynArray<CRefPtr<T>>& array) : CPointerRange(array.GetData(), array.GetSize()) {}
    CPointerRange(const CRefPtr<T>* slots, int count) : m_pSlots(slots), m_nCount(count) {}

    int GetCount() const { return m_nCount; }
    T* operator[](int index) const { return m_pSlots[index].Get(); }
    CIterator begin() const { return CIterator(m_pSlots); }
    CIterator end() const { return CIterator(m_pSlots + m_nCount); }

    // The element at a position that a search gave; null for -1.
    T* GetFound(int index) const { return index < 0 ? nullptr : (*this)[index]; }

    // The position of the first element that passes the test, or -1.
    template <class Test>
    int FindIndex(Test test) const
    {
        for (int i = 0; i < m_nCount; ++i) {
            if (test((*this)[i]))
                return i;
        }
        return -1;
    }

    // The first element that passes the test, or null.
    template <class Test>
    T* Find(Test test) const
    {
        return GetFound(FindIndex(test));
    }

    // Whether the other range is as long as this one and the two pass the test at every position.
    template <class Other, class Test>
    bool Matches(CPointerRange<Other> other, Test test) const
    {
        if (m_nCount != other.GetCount())
            return false;
        for (int i = 0; i < m_nCount; ++i) {
            if (!std::invoke(test, (*this)[i], other[i]))
                return false;
        }
        return true;
    }

private:
    const CRefPtr<T>* m_pSlots = nullptr;
    int m_nCount = 0;
};

#pragma once

#include "foundation/ref_ptr.h"

#include <algorithm>
#include <memory>
#include <utility>

// The slots of a node's children, each empty or holding one reference. This is a CDynArray cut down to
// 16 bytes, since a tree has hundreds of thousands of nodes and every walk over it reads them all. A single
// slot takes the place of the pointer to the block, so that the many nodes with one child need no block.
// The first block has no room to spare, and later ones double, which fits an operator's two operands exactly
// and a long block cheaply.
template <class T>
class CSlotArray {
public:
    // The union's members are not initialised by default, so this says which one is in use.
    CSlotArray() : m_pSlots(nullptr) {}
    CSlotArray(const CSlotArray&) = delete;
    CSlotArray& operator=(const CSlotArray&) = delete;
    ~CSlotArray() { SetSize(0); }

    int GetSize() const { return m_nSize; }
    bool IsEmpty() const { return m_nSize == 0; }
    const CRefPtr<T>* GetData() const { return IsInPlace() ? &m_InPlace : m_pSlots; }
    CRefPtr<T>& operator[](int index) { return GetData()[index]; }
    const CRefPtr<T>& operator[](int index) const { return GetData()[index]; }

    // New slots are empty, and those cut off release what they hold. No slots, no block.
    void SetSize(int size)
    {
        if (size > m_nCapacity)
            Grow(size);
        CRefPtr<T>* slots = GetData();
        if (size < m_nSize)
            std::destroy(slots + size, slots + m_nSize);
        else
            std::uninitialized_value_construct(slots + m_nSize, slots + size);
        m_nSize = size;
        if (size == 0) {
            if (!IsInPlace() && m_pSlots)
                std::allocator<CRefPtr<T>>().deallocate(m_pSlots, m_nCapacity);
            m_pSlots = nullptr;
            m_nCapacity = 0;
        }
    }

private:
    bool IsInPlace() const { return m_nCapacity == 1; }
    CRefPtr<T>* GetData() { return IsInPlace() ? &m_InPlace : m_pSlots; }

    void Grow(int size)
    {
        if (size == 1) {
            m_nCapacity = 1;
            return;
        }
        const int capacity = m_nCapacity != 0 ? std::max(size, 2 * m_nCapacity) : size;
        CRefPtr<T>* slots = std::allocator<CRefPtr<T>>().allocate(capacity);
        CRefPtr<T>* old = GetData();
        std::uninitialized_move(old, old + m_nSize, slots);
        std::destroy(old, old + m_nSize);
        if (!IsInPlace() && m_pSlots)
            std::allocator<CRefPtr<T>>().deallocate(m_pSlots, m_nCapacity);
        m_pSlots = slots;
        m_nCapacity = capacity;
    }

    // The capacity tells which of the two is in use: one slot is held in place.
    union {
        CRefPtr<T>* m_pSlots;
        CRefPtr<T> m_InPlace;
    };
    int m_nSize = 0;
    int m_nCapacity = 0;
};

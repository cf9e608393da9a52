#pragma once

#include "foundation/ref_ptr.h"

#include <algorithm>
#include <memory>
#include <utility>

// The slots of a node's children, each empty or holding one reference. This is a CDynArray cut down to
// 16 bytes, since a tree has hundreds of thousands of nodes and every walk over it reads them all. Its
// first block has no room to spare, and later ones double, which fits an operator's two operands exactly and
// a long block cheaply.
template <class T>
class CSlotArray {
public:
    CSlotArray() = default;
    CSlotArray(const CSlotArray&) = delete;
    CSlotArray& operator=(const CSlotArray&) = delete;
    ~CSlotArray() { SetSize(0); }

    int GetSize() const { return m_nSize; }
    bool IsEmpty() const { return m_nSize == 0; }
    const CRefPtr<T>* GetData() const { return m_pSlots; }
    CRefPtr<T>& operator[](int index) { return m_pSlots[index]; }
    const CRefPtr<T>& operator[](int index) const { return m_pSlots[index]; }

    // New slots are empty, and those cut off release what they hold. No slots, no block.
    void SetSize(int size)
    {
        if (size > m_nCapacity)
            Grow(size);
        if (size < m_nSize)
            std::destroy(m_pSlots + size, m_pSlots + m_nSize);
        else
            std::uninitialized_value_construct(m_pSlots + m_nSize, m_pSlots + size);
        m_nSize = size;
        if (size == 0 && m_pSlots)
            std::allocator<CRefPtr<T>>().deallocate(std::exchange(m_pSlots, nullptr),
                                                    std::exchange(m_nCapacity, 0));
    }

private:
    void Grow(int size)
    {
        const int capacity = m_pSlots ? std::max(size, 2 * m_nCapacity) : size;
        CRefPtr<T>* slots = std::allocator<CRefPtr<T>>().allocate(capacity);
        std::uninitialized_move(m_pSlots, m_pSlots + m_nSize, slots);
        std::destroy(m_pSlots, m_pSlots + m_nSize);
        if (m_pSlots)
            std::allocator<CRefPtr<T>>().deallocate(m_pSlots, m_nCapacity);
        m_pSlots = slots;
        m_nCapacity = capacity;
    }

    CRefPtr<T>* m_pSlots = nullptr;
    int m_nSize = 0;
    int m_nCapacity = 0;
};

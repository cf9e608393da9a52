#pragma once

#include "foundation/serializable.h"

#include <cstddef>

// The part of a dynamic array that needs no element type: the block, and the rule by which it grows.
class CArrayBase : public CSerializable {
public:
    CArrayBase(const CArrayBase&) = delete;
    CArrayBase& operator=(const CArrayBase&) = delete;

    int GetSize() const { return m_nSize; }
    bool IsEmpty() const { return m_nSize == 0; }
    int GetCapacity() const { return m_nCapacity; }

    // The elements that each growth adds. 0 means an eighth of the size, but from 4 to 1024.
    int GetGrowBy() const { return m_nGrowBy; }

protected:
    constexpr CArrayBase() = default;

    // Makes room for `size` elements, which must be more than the block holds.
    void Grow(int size, size_t elementSize);

    // Moves the bytes of all elements from index `from` on to index `to`, and adjusts the size.
    void MoveTail(int from, int to, size_t elementSize);

    // Gives the block back. Its elements must have been destroyed.
    void Free();

    void* m_pData = nullptr;
    int m_nSize = 0;
    int m_nCapacity = 0;
    int m_nGrowBy = 0;
};

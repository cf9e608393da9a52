#include "foundation/array_base.h"

#include "foundation/allocation.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kMinAutomaticStep = 4;
constexpr int kMaxAutomaticStep = 1024;

} // namespace

void CArrayBase::Grow(int size, size_t elementSize)
{
    // The first block has no room to spare.
    int capacity = size;
    if (m_pData) {
        const int64_t step =
            m_nGrowBy != 0 ? m_nGrowBy : std::clamp(m_nSize / 8, kMinAutomaticStep, kMaxAutomaticStep);
        capacity = static_cast<int>(std::clamp<int64_t>(m_nCapacity + step, size, INT_MAX));
    }
    m_pData = GrowBlock(m_pData, m_nCapacity * elementSize, GetBlockSize(capacity, elementSize));
    m_nCapacity = capacity;
}

void CArrayBase::MoveTail(int from, int to, size_t elementSize)
{
    auto* bytes = static_cast<std::byte*>(m_pData);
    if (from < m_nSize)
        std::memmove(bytes + to * elementSize, bytes + from * elementSize, (m_nSize - from) * elementSize);
    m_nSize += to - from;
}

void CArrayBase::Free()
{
    FreeBlock(m_pData);
    m_pData = nullptr;
    m_nSize = 0;
    m_nCapacity = 0;
}

#include "foundation/str_data.h"

#include "foundation/allocation.h"

#include <new>

CStrData* CStrData::Create(size_t capacity)
{
    if (capacity > INT32_MAX)
        StopOutOfMemory();

    // One size serves both widths: the head and the terminator fit in 16 bytes.
    constexpr size_t kOverhead = 16;
    static_assert(sizeof(CStrData) + sizeof(char16_t) <= kOverhead);
    void* block = AllocateBlock(GetBlockSize(capacity, sizeof(char16_t)) + kOverhead);
    return new (block) CStrData{.m_nCapacity = static_cast<int32_t>(capacity)};
}

void CStrData::Destroy()
{
    FreeBlock(this);
}

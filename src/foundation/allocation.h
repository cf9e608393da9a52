#pragma once

#include <cstddef>
#include <cstdint>

// The program's one heap, which also serves the global new and delete. Blocks start as zero bytes,
// and no caller tests for failure: when memory runs out the program stops. It is for one thread only.

[[nodiscard]] void* AllocateBlock(size_t size);

// Enlarges a block, in place where possible. The block may be null; the added bytes are zero.
[[nodiscard]] void* GrowBlock(void* block, size_t oldSize, size_t newSize);

void FreeBlock(void* block);

[[noreturn]] void StopOutOfMemory();

// The bytes that `count` items take. A product that no block could hold stops the program. Every block that
// is made asks this, so it is inline.
inline size_t GetBlockSize(size_t count, size_t itemSize)
{
    if (itemSize != 0 && count > PTRDIFF_MAX / itemSize)
        StopOutOfMemory();
    return count * itemSize;
}

#include "foundation/allocation.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// An empty block needs an address of its own too.
void* TryAllocateBlock(size_t size)
{
    return std::calloc(size > 0 ? size : 1, 1);
}

} // namespace

void* AllocateBlock(size_t size)
{
    void* block = TryAllocateBlock(size);
    if (!block)
        StopOutOfMemory();
    return block;
}

void* GrowBlock(void* block, size_t oldSize, size_t newSize)
{
    if (!block)
        return AllocateBlock(newSize);

    auto* grown = static_cast<std::byte*>(std::realloc(block, newSize));
    if (!grown)
        StopOutOfMemory();
    std::memset(grown + oldSize, 0, newSize - oldSize);
    return grown;
}

void FreeBlock(void* block)
{
    std::free(block);
}

size_t GetBlockSize(size_t count, size_t itemSize)
{
    if (itemSize != 0 && count > PTRDIFF_MAX / itemSize)
        StopOutOfMemory();
    return count * itemSize;
}

void StopOutOfMemory()
{
    std::fputs("Out of memory\n", stdout);
    std::fflush(stdout);

    // Destructors must not run: they would meet half-built objects, and might allocate.
    std::_Exit(EXIT_FAILURE);
}

// Every form is replaced, because a sanitizer brings forms of its own that do not pair with ours.

void* operator new(size_t size)
{
    return AllocateBlock(size);
}

void* operator new[](size_t size)
{
    return AllocateBlock(size);
}

void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    return TryAllocateBlock(size);
}

void* operator new[](size_t size, const std::nothrow_t&) noexcept
{
    return TryAllocateBlock(size);
}

void operator delete(void* block) noexcept
{
    FreeBlock(block);
}

void operator delete[](void* block) noexcept
{
    FreeBlock(block);
}

void operator delete(void* block, size_t) noexcept
{
    FreeBlock(block);
}

void operator delete[](void* block, size_t) noexcept
{
    FreeBlock(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept
{
    FreeBlock(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    FreeBlock(block);
}

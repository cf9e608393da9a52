#include "foundation/allocation.h"

#include "foundation/block_pool.h"
#include "platform/heap_memory.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace {

#ifndef __has_feature
#define __has_feature(feature) 0
#endif

// The sanitizer watches only the blocks of the C library's heap, so its builds do without the pool.
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
constexpr size_t kPoolSize = 0;
#else
constexpr size_t kPoolSize = 256 << 20;
#endif

// Constructors of globals allocate too, so the pool gets its memory only when it has refused a first request.
constinit CBlockPool g_Pool;
constinit bool g_bPoolStarted = false;

// Out of line, to keep the usual path short.
[[gnu::noinline]] void* TryAllocateOutsidePool(size_t size)
{
    if (kPoolSize != 0 && !std::exchange(g_bPoolStarted, true)) {
        if (void* memory = Platform::ReserveHeapMemory(kPoolSize))
            g_Pool = CBlockPool({static_cast<std::byte*>(memory), kPoolSize});
    }

    // An empty block needs an address of its own too.
    return std::calloc(size > 0 ? size : 1, 1);
}

void* TryAllocateBlock(size_t size)
{
    void* block = g_Pool.Allocate(size);
    return block ? block : TryAllocateOutsidePool(size);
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

    if (!g_Pool.Owns(block)) {
        block = std::realloc(block, newSize);
        if (!block)
            StopOutOfMemory();
    } else if (newSize > CBlockPool::GetCapacity(block)) {
        void* moved = std::memcpy(AllocateBlock(newSize), block, oldSize);
        g_Pool.Free(block);
        return moved;
    }
    std::memset(static_cast<std::byte*>(block) + oldSize, 0, newSize - oldSize);
    return block;
}

void FreeBlock(void* block)
{
    if (g_Pool.Owns(block))
        g_Pool.Free(block);
    else
        std::free(block);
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

#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>

// Cuts blocks from one stretch of memory, front to back, and keeps each freed block for the next request of
// its size class. A compile makes a great many small objects of a few sizes, so blocks are never merged.
class CBlockPool {
public:
    static constexpr size_t kAlignment = 16;
    static constexpr size_t kMaxBlockSize = 1 << 20;

    // A pool without memory refuses every request.
    constexpr CBlockPool() = default;

    // The memory must be zero bytes, and aligned like a block.
    explicit CBlockPool(std::span<std::byte> memory)
        : m_Memory(memory), m_Unused(memory.subspan(kAlignment - sizeof(Head)))
    {
    }

    // A block of zero bytes; null when it would be too large or the memory is used up.
    void* Allocate(size_t size)
    {
        if (size > kMaxBlockSize)
            return nullptr;
        const Head sizeClass = GetSizeClass(size);
        if (void*& first = m_apFirstFree[sizeClass])
            return std::memset(std::exchange(first, GetNextFree(first)), 0, size);
        return Cut(sizeClass);
    }

    bool Owns(const void* block) const
    {
        return reinterpret_cast<uintptr_t>(block) - reinterpret_cast<uintptr_t>(m_Memory.data()) <
               m_Memory.size();
    }

    // These take a block that the pool owns. All of its capacity may be used, but beyond the size that was
    // asked for it need not be zero.
    static size_t GetCapacity(void* block) { return GetFootprint(GetHead(block)) - sizeof(Head); }
    void Free(void* block) { GetNextFree(block) = std::exchange(m_apFirstFree[GetHead(block)], block); }

private:
    // The size class, which lies in front of each block.
    using Head = uint32_t;

    // A block and its head take a multiple of the alignment up to this, and beyond it a power of two and one
    // step of the alignment, so that an array that grows in steps is seldom moved, and a block of a power of
    // two bytes, as zlib and the streams ask for, wastes no half of its footprint.
    static constexpr size_t kMaxFineFootprint = 512;
    static constexpr Head kLastFineClass = kMaxFineFootprint / kAlignment - 1;
    static constexpr Head kClassCount =
        kLastFineClass + 1 + std::bit_width(kMaxBlockSize / kMaxFineFootprint);

    static Head GetSizeClass(size_t size)
    {
        const size_t lastByte = sizeof(Head) + size - 1;
        if (lastByte < kMaxFineFootprint)
            return static_cast<Head>(lastByte / kAlignment);
        return kLastFineClass + 1 +
               static_cast<Head>(std::bit_width((lastByte - kAlignment) / kMaxFineFootprint));
    }

    static size_t GetFootprint(Head sizeClass)
    {
        return sizeClass <= kLastFineClass
                   ? (sizeClass + 1) * kAlignment
                   : (kMaxFineFootprint << (sizeClass - kLastFineClass - 1)) + kAlignment;
    }

    static Head& GetHead(void* block) { return static_cast<Head*>(block)[-1]; }
    static void*& GetNextFree(void* block) { return *static_cast<void**>(block); }

    void* Cut(Head sizeClass)
    {
        const size_t footprint = GetFootprint(sizeClass);
        if (footprint > m_Unused.size())
            return nullptr;
        void* block = m_Unused.data() + sizeof(Head);
        m_Unused = m_Unused.subspan(footprint);
        GetHead(block) = sizeClass;
        return block;
    }

    std::span<std::byte> m_Memory{};
    std::span<std::byte> m_Unused{};
    void* m_apFirstFree[kClassCount]{};
};

#include "foundation/block_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A pool over memory of its own. The sanitizer builds have no other.
template <size_t kSize>
struct CTestPool {
    alignas(CBlockPool::kAlignment) std::byte m_aMemory[kSize] = {};
    CBlockPool m_Pool{m_aMemory};
};

bool IsFilledWith(const void* block, size_t size, uint8_t value)
{
    const auto* bytes = static_cast<const uint8_t*>(block);
    return std::all_of(bytes, bytes + size, [=](uint8_t byte) { return byte == value; });
}

TEST(BlockPool, BlocksOfEverySizeAreAlignedZeroAndApart)
{
    std::vector<size_t> sizes = {4092, 4093, 65536, CBlockPool::kMaxBlockSize};
    for (size_t size = 0; size < 1100; ++size)
        sizes.push_back(size);

    // The second round gets the dirty blocks of the first, since there is no room for new ones.
    const auto test = std::make_unique<CTestPool<4 << 20>>();
    for (int round = 0; round < 2; ++round) {
        std::vector<void*> blocks;
        for (const size_t size : sizes) {
            void* block = test->m_Pool.Allocate(size);
            ASSERT_TRUE(test->m_Pool.Owns(block)) << size;
            ASSERT_GE(CBlockPool::GetCapacity(block), size);
            EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % CBlockPool::kAlignment, 0u) << size;
            EXPECT_TRUE(IsFilledWith(block, size, 0)) << size;
            blocks.push_back(std::memset(block, static_cast<uint8_t>(size), CBlockPool::GetCapacity(block)));
        }
        for (size_t i = 0; i < sizes.size(); ++i) {
            EXPECT_TRUE(IsFilledWith(blocks[i], sizes[i], static_cast<uint8_t>(sizes[i]))) << sizes[i];
            test->m_Pool.Free(blocks[i]);
        }
    }
}

// zlib asks for 64 KiB at a time, which with the head must not take a footprint of twice that.
// The pool's first block starts one step of the alignment in.
TEST(BlockPool, BlocksOfAPowerOfTwoFitTheirClass)
{
    constexpr size_t kFootprint = (64 << 10) + CBlockPool::kAlignment;
    const auto test = std::make_unique<CTestPool<CBlockPool::kAlignment + 2 * kFootprint>>();
    EXPECT_NE(test->m_Pool.Allocate(64 << 10), nullptr);
    EXPECT_NE(test->m_Pool.Allocate(64 << 10), nullptr);
    EXPECT_EQ(test->m_Pool.Allocate(1), nullptr);
}

TEST(BlockPool, RefusesWhatItCannotHold)
{
    CTestPool<128> test;
    EXPECT_EQ(test.m_Pool.Allocate(SIZE_MAX), nullptr);
    EXPECT_NE(test.m_Pool.Allocate(100), nullptr);
    EXPECT_EQ(test.m_Pool.Allocate(1), nullptr);
    EXPECT_FALSE(test.m_Pool.Owns(std::end(test.m_aMemory)));
    EXPECT_FALSE(test.m_Pool.Owns(nullptr));
    EXPECT_EQ(CBlockPool().Allocate(1), nullptr);
}

} // namespace

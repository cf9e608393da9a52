#include "foundation/allocation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <unistd.h>

// Without this the sanitizer ends the program itself when a request is too large.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

namespace {

constexpr size_t kSize = 100;

bool IsZero(const void* block, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(block);
    return std::all_of(bytes, bytes + size, [](uint8_t byte) { return byte == 0; });
}

// A death test sees only standard error.
void RedirectOutput()
{
    dup2(STDERR_FILENO, STDOUT_FILENO);
}

TEST(Allocation, EveryFormOfNewGivesZeroBytes)
{
    void* const blocks[] = {operator new(kSize), operator new(kSize, std::nothrow),
                                                 operator new[](kSize), operator new[](kSize, std::nothrow)};
    for (const void* block : blocks)
        EXPECT_TRUE(IsZero(block, kSize));

    operator delete(blocks[0]);
    operator delete(blocks[1], std::nothrow);
    operator delete[](blocks[2]);
    operator delete[](blocks[3], std::nothrow);
}

TEST(Allocation, GrowingKeepsTheOldBytesAndZeroesTheNew)
{
    auto* block = static_cast<char*>(GrowBlock(nullptr, 0, 3));
    std::memcpy(block, "abc", 3);

    // Some of these steps fit the block, some move it, and the last ones are too large for the pool.
    for (size_t size = 3, grown = 4; size < 4 << 20; size = grown, grown += grown / 2) {
        FreeBlock(std::memset(AllocateBlock(grown + 8), 0xFF, grown + 8));
        block = static_cast<char*>(GrowBlock(block, size, grown));
        ASSERT_STREQ(block, "abc") << grown;
        ASSERT_TRUE(IsZero(block + 3, grown - 3)) << grown;
    }
    FreeBlock(block);
}

TEST(AllocationDeathTest, RunningOutStopsTheProgramWithOneLine)
{
    const auto failure = testing::ExitedWithCode(1);
    EXPECT_EXIT((RedirectOutput(), FreeBlock(AllocateBlock(SIZE_MAX - 4096))), failure, "Out of memory\n$");
    EXPECT_EXIT((RedirectOutput(), GetBlockSize(SIZE_MAX / 8 + 2, 8)), failure, "^Out of memory\n$");
}

} // namespace

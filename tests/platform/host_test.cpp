/*
 * Compares the host services with independent evidence: the C library's converter, the scheduler,
 * captured error output, the compiler's processor probe and machine code that is really run. The
 * tests share no state of their own, but some touch the process's environment or scheduling and
 * check or undo that before they end.
 */
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/debugger.h"
#include "platform/executable_memory.h"
#include "platform/identity.h"
#include "platform/processor.h"
#include "support/hex.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <iconv.h>
#include <sched.h>

namespace {

TEST(CodePage, EveryByteSurvivesARoundTrip)
{
    for (int byte = 0; byte < 256; ++byte) {
        const char character = static_cast<char>(byte);
        EXPECT_EQ(Platform::WideToAnsiChar(Platform::AnsiToWideChar(character)), character) << byte;
    }
    // These have no byte in the code page: byte 0x80 stands for the euro sign, not U+0080, and
    // 0xD800 is half of a surrogate pair.
    for (const char16_t lacking : {0x0080, 0x009F, 0x0100, 0x0416, 0xD800})
        EXPECT_FALSE(Platform::WideToAnsiChar(lacking)) << int{lacking};
}

TEST(CodePage, AgreesWithIconv)
{
    // Naming the byte order keeps iconv from writing a byte order mark, which would fill the two
    // bytes of `unit`.
    const iconv_t converter = iconv_open("UTF-16LE", "CP1252");
    if (converter == reinterpret_cast<iconv_t>(-1))
        GTEST_SKIP() << "This C library has no converter for the code page.";
    for (int byte = 0; byte < 256; ++byte) {
        char character = static_cast<char>(byte);
        // An unassigned byte is refused, which leaves this value.
        auto unit = static_cast<char16_t>(byte);
        char* in = &character;
        char* out = reinterpret_cast<char*>(&unit);
        // iconv moves both pointers and lowers both sizes, so they are set afresh for each byte.
        size_t inSize = sizeof character;
        size_t outSize = sizeof unit;
        iconv(converter, &in, &inSize, &out, &outSize);
        EXPECT_EQ(int{Platform::AnsiToWideChar(character)}, int{unit}) << byte;
    }
    iconv_close(converter);
}

TEST(Identity, GuidsAreFreshAndMarkedAsRandom)
{
    const auto guid = Platform::CreateGuidBytes();
    EXPECT_NE(guid, Platform::CreateGuidBytes());
    // The version, 4, is in byte 7 rather than 6 because a GUID's third field is stored low byte
    // first. The top bits of byte 8, binary 10, give the variant.
    EXPECT_EQ(guid[7] & 0xF0, 0x40);
    EXPECT_EQ(guid[8] & 0xC0, 0x80);
}

TEST(Clock, CountsNanoseconds)
{
    EXPECT_EQ(Platform::GetPerformanceFrequency(), 1'000'000'000);
    const int64_t start = Platform::ReadPerformanceCounter();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // At 1,000,000,000 ticks a second, 2 ms is 2,000,000 ticks; a sleep may run over, so there is
    // no upper bound.
    EXPECT_GE(Platform::ReadPerformanceCounter() - start, 2'000'000);
}

TEST(Clock, TimeCriticalScopeRestoresTheScheduling)
{
    const int policy = sched_getscheduler(0);
    {
        const Platform::CTimeCriticalScope scope;
    }
    EXPECT_EQ(sched_getscheduler(0), policy);
}

TEST(Debugger, OutputAppearsOnlyWhenAskedFor)
{
    testing::internal::CaptureStderr();
    setenv("ORVANC_DEBUG_OUTPUT", "", 1);
    // The percent sign shows that the text is not taken as a format. The variable is looked up
    // again for the next call, which stays silent.
    Platform::WriteDebugOutput("100% seen");
    unsetenv("ORVANC_DEBUG_OUTPUT");
    Platform::WriteDebugOutput("unseen");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "100% seen");
}

TEST(ExecutableMemory, AnEmptyBlockCannotRun)
{
    EXPECT_FALSE(Platform::CExecutableMemory().MakeExecutable());
    EXPECT_EQ(Platform::CExecutableMemory(0).GetData(), nullptr);
    EXPECT_EQ(Platform::CExecutableMemory(SIZE_MAX).GetSize(), 0u);
}

#if defined(__i386__) || defined(__x86_64__)

TEST(ExecutableMemory, RunsCodeAfterItsOwnerHasMoved)
{
    const std::string code = FromHex("B8 2A 00 00 00 C3"); // mov eax, 42; ret
    // Starting with a block of its own makes the assignment below replace one. `first` is
    // destroyed before the code runs, so a move that left both as owners would free the memory too
    // early.
    Platform::CExecutableMemory memory(1);
    {
        Platform::CExecutableMemory first(code.size());
        std::memcpy(first.GetData(), code.data(), code.size());
        memory = std::move(first);
    }
    ASSERT_TRUE(memory.MakeExecutable());
    // Both processors return an `int` in eax, so the same bytes serve 32-bit and 64-bit builds.
    EXPECT_EQ(reinterpret_cast<int (*)()>(memory.GetData())(), 42);
}

TEST(Processor, AgreesWithTheCompilersOwnProbe)
{
    constexpr uint32_t kFeatureMMX = 1u << 23;
    // The builtin promises only a nonzero value for support, so both sides are reduced to true or
    // false first.
    EXPECT_EQ((Platform::ReadCpuid(1).m_nEdx & kFeatureMMX) != 0, __builtin_cpu_supports("mmx") != 0);
    EXPECT_EQ(Platform::ProbeSSE(), __builtin_cpu_supports("sse") != 0);
}

#endif

} // namespace

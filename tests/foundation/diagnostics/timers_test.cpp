/*
 * Checks the tick rate, the timer registry and the summary that a registry prints when it is
 * destroyed. Timers hold pointers to the caller's counters, so the tests set and reset plain
 * variables. The tests share g_ticksPerMs, where zero means that the rate is still to be measured;
 * a test that sets a rate puts zero back.
 */
#include "foundation/diagnostics/timers.h"

#include "foundation/diagnostics/cpu_info.h"
#include "foundation/diagnostics/debug_capture.h"
#include "foundation/diagnostics/ticks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

std::pair<uint64_t, uint64_t> GetTicks(const CTimers& timers, int index)
{
    std::pair<uint64_t, uint64_t> ticks;
    timers.Get(index, &ticks.first, &ticks.second);
    return ticks;
}

TEST(Ticks, TheRateIsTheMeanOfTheFiveLowestMeasurements)
{
    uint32_t rates[] = {700, 500, 900, 500, 600, 404, 800};
    // The five lowest are 404, 500, 500, 600 and 700; their sum 2704 over 5 is 540.8, cut to 540.
    EXPECT_EQ(EstimateTickRate(rates), 540u);
}

TEST(Ticks, TheCalibratedRateMatchesTheClock)
{
    if (!CCpuInfo::GetHost().HasTSC())
        GTEST_SKIP() << "This processor has no time-stamp counter.";
    using Clock = std::chrono::steady_clock;
    const auto startTime = Clock::now();
    const uint64_t startTicks = ReadTimeStampCounter();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const double ticks = ReadTimeStampCounter() - startTicks;
    const double rate = ticks / std::chrono::duration<double, std::milli>(Clock::now() - startTime).count();

    // A measurement lasts a microsecond, so an emulator or a busy machine leaves only the magnitude.
    g_ticksPerMs = 0;
    EXPECT_GT(GetTicksPerMs(), rate / 4);
    EXPECT_LT(GetTicksPerMs(), rate * 4);
}

TEST(Timers, AreFoundByNameAndLimitedInNumber)
{
    uint64_t ticks = 0;
    CTimers timers;
    for (int i = 0; i < 1100; ++i)
        timers.Add("Parse", &ticks);
    // Index 0 is the built-in system timer, so 1023 of the 1100 additions fit. Find ignores case,
    // wants the whole name and gives the first of equal names.
    EXPECT_EQ(timers.GetCount(), 1024);
    EXPECT_EQ(timers.Find("system"), 0);
    EXPECT_EQ(timers.Find("PARSE"), 1);
    EXPECT_EQ(timers.Find("Pars"), -1);
}

TEST(Timers, ResetOneOrAll)
{
    uint64_t first = 5;
    uint64_t second = 7;
    CTimers timers;
    timers.Add("first", &first);
    timers.Add("second", &second, &first);
    timers.Add("none", nullptr, nullptr);
    timers.Update();
    const uint64_t system = GetTicks(timers, 0).first;
    // The system timer advances only with a time-stamp counter; without one it stays at zero.
    EXPECT_EQ(system > 0, CCpuInfo::GetHost().HasTSC());

    timers.Reset(2);
    // Added without a parent argument, the timer gets the system timer as its parent, whose ticks
    // come second.
    EXPECT_EQ(GetTicks(timers, 1), std::pair(uint64_t{5}, system));
    EXPECT_EQ(GetTicks(timers, 2), std::pair(uint64_t{0}, uint64_t{5}));
    timers.Reset(CTimers::kAllTimers);
    EXPECT_EQ(GetTicks(timers, 1), std::pair(uint64_t{0}, uint64_t{0}));
}

TEST(Timers, TheSummaryShowsSharesAndMilliseconds)
{
    uint64_t whole = 3'000'000;
    uint64_t part = 31'999;
    g_ticksPerMs = 1000;
    // The registry must die inside the lambda, while the output is still captured.
    const std::string summary = CaptureDebugOutput([&] {
        CTimers timers;
        timers.Add("Orphan", &whole, nullptr);
        timers.Add("Part", &part, &whole);
    });
    g_ticksPerMs = 0;
    // Names are padded to 50 columns: 6 letters and 44 blanks.
    EXPECT_TRUE(summary.starts_with("Timers dump: \nSystem" + std::string(44, ' ') + ':')) << summary;
    // Figures are cut, not rounded: 31,999 of 3,000,000 ticks is 1.066%, shown as 1.06%, and
    // 31.999 ms shows as 31. A null parent gives 0.00%.
    EXPECT_TRUE(summary.ends_with("[ms]\n"
                                  "Orphan                                            :  0.00%   3000[ms]\n"
                                  "Part                                              :  1.06%     31[ms]\n"
                                  "...OK\n"))
        << summary;
}

TEST(Timers, NothingIsCalibratedForASummaryThatNobodySees)
{
    unsetenv("ORVANC_DEBUG_OUTPUT");
    g_ticksPerMs = 0;
    CTimers().Dump();
    // Still zero, so Dump did not measure the rate.
    EXPECT_EQ(g_ticksPerMs, 0u);
}

// This program never names the global registry, so only the build can have brought it in.
TEST(TimersDeathTest, EveryProgramEndsWithASummary)
{
    // The variable is set in the child process only, and its exit brings the summary.
    EXPECT_EXIT((setenv("ORVANC_DEBUG_OUTPUT", "1", 1), std::exit(0)), testing::ExitedWithCode(0),
                "^Timers dump: \nSystem +: *[0-9]+\\.00% +[0-9]+\\[ms\\]\n\\.\\.\\.OK\n");
}

} // namespace

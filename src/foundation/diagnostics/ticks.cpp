#include "foundation/diagnostics/ticks.h"

#include "foundation/diagnostics/cpu_info.h"
#include "platform/clock.h"

#include <algorithm>
#include <numeric>

constinit uint32_t g_ticksPerMs = 0;

namespace {

constexpr int kMeasurements = 101;
constexpr int kMeasurementsUsed = 5;

// These are in counts of the performance counter.
constexpr int kSettlingTime = 50;
constexpr int kMeasuredTime = 1000;

// Both counters at one moment.
struct CReading {
    int64_t m_nCount = 0;
    uint64_t m_nTicks = 0;
};

CReading WaitForCount(int64_t count)
{
    CReading reading;
    do {
        reading.m_nCount = Platform::ReadPerformanceCounter();
        reading.m_nTicks = ReadTimeStampCounter();
    } while (reading.m_nCount < count);
    return reading;
}

uint32_t MeasureTicksPerMs(int64_t frequency)
{
    const CReading start = WaitForCount(Platform::ReadPerformanceCounter() + kSettlingTime);
    const CReading end = WaitForCount(start.m_nCount + kMeasuredTime);

    const uint64_t perSecond = (end.m_nTicks - start.m_nTicks) * frequency / (end.m_nCount - start.m_nCount);
    const auto tenths = static_cast<uint32_t>(perSecond / 100);
    return tenths / 10 + (tenths % 10 >= 5 ? 1 : 0);
}

} // namespace

uint32_t GetTicksPerMs()
{
    if (g_ticksPerMs == 0)
        CalibrateTicks();
    return g_ticksPerMs;
}

void CalibrateTicks()
{
    const int64_t frequency = Platform::GetPerformanceFrequency();
    if (frequency == 0 || !CCpuInfo::GetHost().HasTSC())
        return;

    // To change the priority takes several times as long as a measurement, so one change serves them all.
    const Platform::CTimeCriticalScope undisturbed;
    uint32_t rates[kMeasurements]{};
    for (uint32_t& rate : rates)
        rate = MeasureTicksPerMs(frequency);
    g_ticksPerMs = EstimateTickRate(rates);
}

uint32_t EstimateTickRate(std::span<uint32_t> rates)
{
    const auto usedEnd = rates.begin() + kMeasurementsUsed;
    std::partial_sort(rates.begin(), usedEnd, rates.end());
    return static_cast<uint32_t>(std::accumulate(rates.begin(), usedEnd, uint64_t{0}) / kMeasurementsUsed);
}

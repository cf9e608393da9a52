#include "platform/clock.h"

#include <pthread.h>
#include <sched.h>
#include <time.h>

namespace Platform {
namespace {

constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;

bool SetScheduling(int policy, int priority)
{
    sched_param parameters{};
    parameters.sched_priority = priority;
    return pthread_setschedparam(pthread_self(), policy, &parameters) == 0;
}

} // namespace

int64_t ReadPerformanceCounter()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * kNanosecondsPerSecond + now.tv_nsec;
}

int64_t GetPerformanceFrequency()
{
    timespec resolution{};
    return clock_getres(CLOCK_MONOTONIC, &resolution) == 0 ? kNanosecondsPerSecond : 0;
}

CTimeCriticalScope::CTimeCriticalScope()
{
    sched_param parameters{};
    if (pthread_getschedparam(pthread_self(), &m_nOldPolicy, &parameters) != 0)
        return;
    m_nOldPriority = parameters.sched_priority;
    m_bRaised = SetScheduling(SCHED_FIFO, sched_get_priority_max(SCHED_FIFO));
}

CTimeCriticalScope::~CTimeCriticalScope()
{
    if (m_bRaised)
        SetScheduling(m_nOldPolicy, m_nOldPriority);
}

} // namespace Platform

#pragma once

#include <cstdint>

namespace Platform {

// A steady count from an arbitrary start.
int64_t ReadPerformanceCounter();

// Counts in a second; 0 when there is no counter.
int64_t GetPerformanceFrequency();

// Keeps other threads from interrupting this one while the object lives, if the system allows it.
class CTimeCriticalScope {
public:
    CTimeCriticalScope();
    ~CTimeCriticalScope();
    CTimeCriticalScope(const CTimeCriticalScope&) = delete;
    CTimeCriticalScope& operator=(const CTimeCriticalScope&) = delete;

private:
    bool m_bRaised = false;
    int m_nOldPolicy = 0;
    int m_nOldPriority = 0;
};

} // namespace Platform

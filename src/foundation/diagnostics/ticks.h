#pragma once

#include "platform/processor.h"

#include <cstdint>
#include <span>

// Ticks are counts of the processor's time-stamp counter.
using Platform::ReadTimeStampCounter;

// 0 until calibrated, and for good on a machine that lacks either counter.
extern uint32_t g_ticksPerMs;

// Calibrates first while the rate is unknown.
uint32_t GetTicksPerMs();

// Measures the time-stamp counter against the performance counter.
void CalibrateTicks();

// The mean of the five lowest of at least five measured rates, which it reorders.
uint32_t EstimateTickRate(std::span<uint32_t> rates);

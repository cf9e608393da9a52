#pragma once

#include <cstdint>

// On a host that is not x86 these report nothing: zeroes and false.
namespace Platform {

struct CCpuidResult {
    uint32_t m_nEax = 0;
    uint32_t m_nEbx = 0;
    uint32_t m_nEcx = 0;
    uint32_t m_nEdx = 0;
};

// All zero without the instruction. A virtual machine traps it, so a call may take many microseconds.
CCpuidResult ReadCpuid(uint32_t leaf);

// Tries an SSE instruction, and survives the fault where the processor or the system lacks them.
bool ProbeSSE();

uint64_t ReadTimeStampCounter();

} // namespace Platform

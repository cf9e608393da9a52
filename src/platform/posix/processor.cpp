/*
 * Reads CPUID and the time stamp counter, and finds out about SSE by running one such instruction.
 * ProbeSSE puts its own handler on SIGILL for that moment, and the handler jumps back into
 * TrySSEInstruction through g_ProbeFaulted.
 */
#include "platform/processor.h"

#if defined(__i386__) || defined(__x86_64__)

#include <cpuid.h>
#include <setjmp.h>
#include <signal.h>

namespace Platform {
namespace {

sigjmp_buf g_ProbeFaulted;

bool HasCpuid()
{
#ifdef __x86_64__
    return true;
#else
    // This tries the ID flag before it runs the instruction.
    static const bool s_bHasCpuid = __get_cpuid_max(0, nullptr) != 0;
    return s_bHasCpuid;
#endif
}

bool TrySSEInstruction()
{
    // Returns 0 at first and 1 after the handler's jump. The second argument saves the signal
    // mask: without it, a jump out of the handler would leave SIGILL blocked.
    if (sigsetjmp(g_ProbeFaulted, 1) != 0)
        return false;
    __asm__ volatile("movups %xmm0, %xmm0");
    return true;
}

} // namespace

CCpuidResult ReadCpuid(uint32_t leaf)
{
    CCpuidResult result;
    if (HasCpuid())
        __cpuid(leaf, result.m_nEax, result.m_nEbx, result.m_nEcx, result.m_nEdx);
    return result;
}

bool ProbeSSE()
{
    struct sigaction probe {};
    struct sigaction previous {};
    probe.sa_handler = [](int) { siglongjmp(g_ProbeFaulted, 1); };
    sigemptyset(&probe.sa_mask);
    if (sigaction(SIGILL, &probe, &previous) != 0)
        return false;
    const bool executed = TrySSEInstruction();
    // Runs after a fault as well, since the jump ends inside TrySSEInstruction, which then returns
    // false.
    sigaction(SIGILL, &previous, nullptr);
    return executed;
}

uint64_t ReadTimeStampCounter()
{
    return __builtin_ia32_rdtsc();
}

} // namespace Platform

#else

namespace Platform {

CCpuidResult ReadCpuid(uint32_t)
{
    return {};
}

bool ProbeSSE()
{
    return false;
}

uint64_t ReadTimeStampCounter()
{
    return 0;
}

} // namespace Platform

#endif

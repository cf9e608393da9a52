#include "foundation/diagnostics/timers.h"

#include "foundation/diagnostics/debug_output.h"
#include "foundation/diagnostics/ticks.h"
#include "foundation/text.h"
#include "platform/debugger.h"

#include <utility>

namespace {

// The summary shows 0 for what it cannot work out.
uint32_t DivideOrZero(uint64_t dividend, uint64_t divisor)
{
    return divisor == 0 ? 0 : static_cast<uint32_t>(dividend / divisor);
}

} // namespace

CTimers::CTimers() : m_nLastStamp(ReadTimeStampCounter())
{
    Add("System", &m_nSystemTicks);
}

int CTimers::Add(const char* name, uint64_t* ticks, const uint64_t* parentTicks)
{
    if (GetCount() < kMaxTimers)
        m_aEntries.Add({ticks, parentTicks, name});
    return 0;
}

bool CTimers::Update()
{
    const uint64_t now = ReadTimeStampCounter();
    m_nSystemTicks += now - std::exchange(m_nLastStamp, now);
    return true;
}

int CTimers::Find(const char* name) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (CompareStringsNoCase(m_aEntries[i].m_pName, name) == 0)
            return i;
    }
    return -1;
}

void CTimers::Get(int index, uint64_t* ticks, uint64_t* parentTicks) const
{
    const CEntry& entry = m_aEntries[index];
    *ticks = entry.m_pTicks ? *entry.m_pTicks : 0;
    *parentTicks = entry.m_pParentTicks ? *entry.m_pParentTicks : 0;
}

void CTimers::Reset(int index)
{
    if (index == kAllTimers) {
        for (int i = 0; i < GetCount(); ++i)
            Reset(i);
        return;
    }
    if (index == kSystemTimer)
        m_nLastStamp = ReadTimeStampCounter();
    if (uint64_t* ticks = m_aEntries[index].m_pTicks)
        *ticks = 0;
}

void CTimers::Dump()
{
    m_nSystemTicks = ReadTimeStampCounter() - m_nLastStamp;

    // This spares every ordinary run the processor probes and the calibration.
    if (!Platform::IsDebugOutputEnabled())
        return;

    DebugPrintf("Timers dump: \n");
    for (int i = 0; i < GetCount(); ++i)
        DumpEntry(i);
    DebugPrintf("...OK\n");
}

void CTimers::DumpEntry(int index) const
{
    uint64_t ticks = 0;
    uint64_t parentTicks = 0;
    Get(index, &ticks, &parentTicks);
    const uint32_t milliseconds = DivideOrZero(ticks, GetTicksPerMs());
    const uint32_t share = DivideOrZero(ticks * 10000, parentTicks);
    DebugPrintf("%-50s:%3d.%02d%% %6d[ms]\n", m_aEntries[index].m_pName, share / 100, share % 100,
                milliseconds);
}

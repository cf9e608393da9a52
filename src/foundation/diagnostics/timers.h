#pragma once

#include "foundation/dyn_array.h"

#include <cstdint>

// Named tick counters, whose summary goes to the debugger output when the registry is destroyed. Timer 0,
// "System", is the registry's own. The names and counters of the others belong to whoever added them, and
// must outlive it.
class CTimers {
public:
    static constexpr int kMaxTimers = 1024;
    static constexpr int kSystemTimer = 0;
    static constexpr int kAllTimers = -1;

    CTimers();
    ~CTimers() { Dump(); }

    // The summary shows a timer as a share of its parent: System unless one is given, which may be null.
    // A full registry ignores the call. The result is always 0.
    int Add(const char* name, uint64_t* ticks) { return Add(name, ticks, &m_nSystemTicks); }
    int Add(const char* name, uint64_t* ticks, const uint64_t* parentTicks);

    // Adds the time since the last stamp to System, and stamps anew. The result is always true.
    bool Update();

    // Ignores letter case; -1 when there is no such timer.
    int Find(const char* name) const;

    void Get(int index, uint64_t* ticks, uint64_t* parentTicks) const;
    int GetCount() const { return m_aEntries.GetSize(); }

    // Resetting System stamps anew.
    void Reset(int index);

    // Sets System to the time since the last stamp, and prints the summary.
    void Dump();

private:
    struct CEntry {
        uint64_t* m_pTicks = nullptr;
        const uint64_t* m_pParentTicks = nullptr;
        const char* m_pName = nullptr;
    };

    void DumpEntry(int index) const;

    CDynArray<CEntry> m_aEntries{};
    uint64_t m_nLastStamp = 0;
    uint64_t m_nSystemTicks = 0;
};

// The registry that times the whole run.
extern CTimers g_Timers;

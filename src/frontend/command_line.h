#pragma once

#include "foundation/guid.h"

#include <optional>
#include <span>

// What the command line asks for: [-w-] [-w+] [-d] [-nologo] [-noresult] [-g GUID] SOURCE OUTPUT
struct COptions {
    bool m_bShowBanner = true;
    bool m_bWarnings = true;
    bool m_bPrintResult = true;
    GUID m_Guid{}; // a fresh one unless -g gives it
    const char* m_pSourcePath = nullptr;
    const char* m_pOutputPath = nullptr;
};

// An option that stands alone, and what it sets. -d is accepted and sets nothing.
struct CSwitch {
    const char* m_pName = "";
    bool COptions::*m_pFlag = nullptr;
    bool m_bValue = false;
};

inline constexpr CSwitch kSwitches[] = {
    {"-w-", &COptions::m_bWarnings, false},
    {"-w+", &COptions::m_bWarnings, true},
    {"-nologo", &COptions::m_bShowBanner, false},
    {"-noresult", &COptions::m_bPrintResult, false},
    {"-d"},
};

// The option that the GUID follows.
inline constexpr const char* kGuidOption = "-g";

// Takes the arguments after the program's name. When they make no sense, it says so on standard output and
// gives nothing.
std::optional<COptions> ParseCommandLine(std::span<const char* const> arguments);

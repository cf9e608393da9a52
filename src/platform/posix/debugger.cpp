#include "platform/debugger.h"

#include <cstdio>
#include <cstdlib>

namespace Platform {

bool IsDebugOutputEnabled()
{
    return std::getenv("ORVANC_DEBUG_OUTPUT") != nullptr;
}

void WriteDebugOutput(const char* text)
{
    if (IsDebugOutputEnabled())
        std::fputs(text, stderr);
}

} // namespace Platform

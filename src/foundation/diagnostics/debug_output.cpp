#include "foundation/diagnostics/debug_output.h"

#include "platform/identity.h"

#include <cstdio>
#include <cstring>

void DebugPrintfV(const char* format, va_list args)
{
    CStr text;
    text.FormatV(format, args);
    Platform::WriteDebugOutput(text.GetData());
}

int WriteTraceLog(const char* text)
{
    // The file is never closed, so that destructors of globals can still trace.
    static std::FILE* s_pFile = nullptr;
    if (!s_pFile)
        s_pFile = std::fopen((Platform::GetHostName() + "-Trace.txt").c_str(), "w");
    if (!s_pFile)
        return 0;
    std::fputs(text, s_pFile);
    return std::fflush(s_pFile);
}

void AppendBounded(char* destination, const char* source, int count)
{
    // The code page has no double-byte characters that this could split.
    if (count > 0)
        std::strncat(destination, source, count);
}

#pragma once

#include "foundation/str.h"
#include "platform/debugger.h"

#include <cstdarg>

// These format as CStr::Format does, so a text may have any length.

template <class... Args>
CStr& FormatString(CStr& out, const char* format, const Args&... args)
{
    CStr text;
    text.Format(format, args...);
    return out = text.GetView();
}

template <class... Args>
void DebugPrintf(const char* format, const Args&... args)
{
    CStr text;
    Platform::WriteDebugOutput(FormatString(text, format, args...).GetData());
}

void DebugPrintfV(const char* format, va_list args);

// Appends to COMPUTER-Trace.txt, which the first call of a run creates or empties in the working directory.
// Gives the result of flushing the file, as fflush does; that is also 0 when the file cannot be opened.
int WriteTraceLog(const char* text);

template <class... Args>
int TraceLog(const char* format, const Args&... args)
{
    CStr text;
    return WriteTraceLog(FormatString(text, format, args...).GetData());
}

// Appends at most `count` characters and a terminator, for which the destination must have room.
void AppendBounded(char* destination, const char* source, int count);

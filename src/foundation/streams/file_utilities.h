#pragma once

#include "foundation/str.h"

#include <cstdint>

// Makes every directory that leads to a file, as far as it can. False, with nothing made, for a network path
// that lacks its share.
bool CreatePathDirectories(const char* path);

// In units of 100 ns since the start of 1601; 0 when there is no such file.
uint64_t GetFileLastWriteTime(const char* path);

// The directory as it stands, a backslash, and the formatted name. Either may be null or empty, and
// there is then no backslash.
template <class... Args>
CStr FormatPath(const char* directory, const char* format, const Args&... args)
{
    CStr path = directory ? directory : "";
    if (format && *format) {
        CStr name;
        name.Format(format, args...);
        if (!path.IsEmpty())
            path += "\\";
        path += name;
    }
    return path;
}

#pragma once

#include "foundation/str.h"

#include <cstdint>
#include <string>
#include <vector>

// Makes every directory that leads to a file, as far as it can, and adds those that it made to `made`, in the
// order made. False, with nothing made, for a network path that lacks its share.
bool CreatePathDirectories(const char* path, std::vector<std::string>* made = nullptr);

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

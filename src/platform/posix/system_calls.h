#pragma once

#include "platform/file.h"

#include <algorithm>
#include <cerrno>
#include <string>

#include <sys/stat.h>

// What the files of this folder share in speaking to the system.
namespace Platform::Posix {

// Scripts are written with either slash, so the backslash of a path that they or a user give is a separator
// here too. The target of a link is the system's to read, and keeps its backslashes.
inline std::string ToHostPath(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

inline CFileIdentity IdentityOf(const struct stat& status)
{
    return {static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino)};
}

inline int RepeatIfInterrupted(auto call)
{
    for (;;) {
        const auto result = call();
        if (result != -1 || errno != EINTR)
            return static_cast<int>(result);
    }
}

} // namespace Platform::Posix

#pragma once

#include <algorithm>
#include <cerrno>
#include <string>

// What the files of this folder share in speaking to the system.
namespace Platform::Posix {

// Scripts are written with either slash, so the backslash of a path that they or a user give is a separator
// here too. The target of a link is the system's to read, and keeps its backslashes.
inline std::string ToHostPath(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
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

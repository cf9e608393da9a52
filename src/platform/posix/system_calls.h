#pragma once

#include "platform/file.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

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

// A handle of the system's, closed with the object.
class CHandle {
public:
    CHandle() = default;
    explicit CHandle(int handle) : m_nHandle(handle) {}
    ~CHandle() { Close(); }
    CHandle(CHandle&& other) noexcept : m_nHandle(std::exchange(other.m_nHandle, -1)) {}
    CHandle& operator=(CHandle&& other) noexcept
    {
        if (this != &other) {
            Close();
            m_nHandle = std::exchange(other.m_nHandle, -1);
        }
        return *this;
    }

    int Get() const { return m_nHandle; }
    bool IsOpen() const { return m_nHandle != -1; }

    // False where nothing was open, or where the system reports only now that a write was lost.
    bool Close() { return IsOpen() && close(std::exchange(m_nHandle, -1)) == 0; }

private:
    int m_nHandle = -1;
};

inline int RepeatIfInterrupted(auto call)
{
    for (;;) {
        const auto result = call();
        if (result != -1 || errno != EINTR)
            return static_cast<int>(result);
    }
}

} // namespace Platform::Posix

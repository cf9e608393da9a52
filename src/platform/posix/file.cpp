#include "platform/file.h"

#include "platform/paths.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

std::string ToHostPath(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

int GetOpenFlags(CFile::EAccess access)
{
    // Without O_NONBLOCK a named pipe would hang the call before it could be refused.
    const int common = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (access == CFile::eRead)
        return common | O_RDONLY;
    return common | O_WRONLY | O_CREAT | (access == CFile::eCreate ? O_TRUNC : 0);
}

int RepeatIfInterrupted(auto call)
{
    for (;;) {
        const auto result = call();
        if (result != -1 || errno != EINTR)
            return static_cast<int>(result);
    }
}

// Whether opening the file to write it in place, as the compiler did before it wrote a replacement, would
// be allowed. It changes nothing in the file.
bool MayWrite(const std::string& path)
{
    const int handle =
        RepeatIfInterrupted([&] { return open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK); });
    return handle != -1 && close(handle) == 0;
}

} // namespace

bool CFile::Open(const char* path, EAccess access)
{
    Close();
    m_nHandle =
        RepeatIfInterrupted([&] { return open(ToHostPath(path).c_str(), GetOpenFlags(access), 0666); });
    struct stat status {};
    if (IsOpen() && (fstat(m_nHandle, &status) != 0 || S_ISDIR(status.st_mode) || S_ISFIFO(status.st_mode)))
        Close();
    m_bReads = access == eRead;
    return IsOpen();
}

bool CFile::Close()
{
    m_nBlockOffset = 0;
    m_nBlockNext = m_nBlockEnd = 0;
    return IsOpen() && close(std::exchange(m_nHandle, kNoHandle)) == 0;
}

int CFile::Read(void* destination, int count)
{
    const auto readSystem = [&](void* into, int size) {
        return RepeatIfInterrupted([&] { return read(m_nHandle, into, size); });
    };
    if (!m_bReads || count <= 0)
        return readSystem(destination, count);

    char* next = static_cast<char*>(destination);
    int done = std::min(count, m_nBlockEnd - m_nBlockNext);
    if (done > 0)
        std::copy_n(m_pBlock.get() + m_nBlockNext, done, next);
    m_nBlockNext += done;
    if (done == count)
        return done;

    // The block is used up: a long read goes past it, a short one takes the next block.
    m_nBlockOffset += m_nBlockEnd;
    m_nBlockNext = m_nBlockEnd = 0;
    if (count - done >= kBlockSize) {
        const int read = readSystem(next + done, count - done);
        if (read < 0)
            return done > 0 ? done : -1;
        m_nBlockOffset += read;
        return done + read;
    }
    if (!m_pBlock)
        m_pBlock = std::make_unique_for_overwrite<char[]>(kBlockSize);
    const int read = readSystem(m_pBlock.get(), kBlockSize);
    if (read < 0)
        return done > 0 ? done : -1;
    m_nBlockEnd = read;
    m_nBlockNext = std::min(count - done, read);
    std::copy_n(m_pBlock.get(), m_nBlockNext, next + done);
    return done + m_nBlockNext;
}

int CFile::Write(const void* source, int count)
{
    return RepeatIfInterrupted([&] { return write(m_nHandle, source, count); });
}

bool CFile::Flush()
{
    // Others see the bytes as soon as write() returns.
    return IsOpen();
}

bool CFile::SeekTo(int64_t position)
{
    return m_bReads ? MoveTo(position) : lseek(m_nHandle, position, SEEK_SET) != -1;
}

bool CFile::SeekBy(int64_t distance)
{
    return m_bReads ? MoveTo(GetPosition() + distance) : lseek(m_nHandle, distance, SEEK_CUR) != -1;
}

// A place within the block needs no call.
bool CFile::MoveTo(int64_t position)
{
    if (!IsOpen())
        return false;
    if (position >= m_nBlockOffset && position <= m_nBlockOffset + m_nBlockEnd) {
        m_nBlockNext = static_cast<int>(position - m_nBlockOffset);
        return true;
    }
    if (position < 0 || lseek(m_nHandle, position, SEEK_SET) == -1)
        return false;
    m_nBlockOffset = position;
    m_nBlockNext = m_nBlockEnd = 0;
    return true;
}

int64_t CFile::GetSize() const
{
    struct stat status {};
    return fstat(m_nHandle, &status) == 0 ? status.st_size : -1;
}

CReplacement::~CReplacement()
{
    if (m_nHandle != -1)
        close(m_nHandle);
    if (!m_strPath.empty())
        unlink(m_strPath.c_str());
}

bool CReplacement::Begin(const char* output)
{
    m_strTarget = ResolveWritePath(output);
    if (m_strTarget.empty())
        return false;
    struct stat status {};
    const bool exists = stat(m_strTarget.c_str(), &status) == 0;
    if (exists && (!S_ISREG(status.st_mode) || !MayWrite(m_strTarget)))
        return false;

    // A name too long to take the mark and a count of attempts is cut short. The count is there because a
    // process in another namespace may have the same number.
    constexpr size_t kMaxCountLength = 4;
    constexpr int kMaxAttempts = 100;
    const std::string mark = ".incomplete-" + std::to_string(getpid());
    const size_t stemLength = m_strTarget.rfind('/') + 1 + NAME_MAX - mark.size() - kMaxCountLength;
    const std::string stem = m_strTarget.substr(0, std::min(m_strTarget.size(), stemLength)) + mark;
    for (int attempt = 1; attempt <= kMaxAttempts && m_nHandle == -1; ++attempt) {
        const std::string path = attempt == 1 ? stem : stem + '-' + std::to_string(attempt);
        m_nHandle = RepeatIfInterrupted(
            [&] { return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666); });
        if (m_nHandle != -1)
            m_strPath = path;
        else if (errno != EEXIST)
            return false;
    }
    return m_nHandle != -1 && (!exists || fchmod(m_nHandle, status.st_mode & 07777) == 0);
}

// Without the flush, a crash of the system soon after the move could leave the name on a file whose bytes
// never reached the disk.
bool CReplacement::Commit()
{
    if (m_nHandle == -1 || fsync(m_nHandle) != 0 || close(std::exchange(m_nHandle, -1)) != 0 ||
        rename(m_strPath.c_str(), m_strTarget.c_str()) != 0)
        return false;
    m_strPath.clear();
    return true;
}

bool MakeDirectory(const char* path)
{
    return mkdir(ToHostPath(path).c_str(), 0777) == 0;
}

bool RemoveRegularFile(const char* path)
{
    const std::string hostPath = ToHostPath(path);
    struct stat status {};
    return lstat(hostPath.c_str(), &status) == 0 && S_ISREG(status.st_mode) && unlink(hostPath.c_str()) == 0;
}

std::optional<CFileIdentity> GetFileIdentity(const char* path)
{
    struct stat status {};
    if (stat(ToHostPath(path).c_str(), &status) != 0)
        return std::nullopt;
    return CFileIdentity{static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino)};
}

uint64_t GetLastWriteTime(const char* path)
{
    constexpr int64_t kSecondsFrom1601To1970 = 11'644'473'600;
    struct stat status {};
    if (stat(ToHostPath(path).c_str(), &status) != 0)
        return 0;
    const uint64_t seconds = status.st_mtim.tv_sec + kSecondsFrom1601To1970;
    return seconds * 10'000'000 + status.st_mtim.tv_nsec / 100;
}

} // namespace Platform

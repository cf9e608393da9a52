#include "platform/file.h"

#include "platform/posix/system_calls.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

using Posix::RepeatIfInterrupted;
using Posix::ToHostPath;

int GetOpenFlags(CFile::EAccess access)
{
    // Without O_NONBLOCK a named pipe would hang the call before it could be refused.
    const int common = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (access == CFile::eRead)
        return common | O_RDONLY;
    return common | O_WRONLY | O_CREAT | (access == CFile::eCreate ? O_TRUNC : 0);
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

std::optional<CFileIdentity> CFile::GetIdentity() const
{
    struct stat status {};
    if (!IsOpen() || fstat(m_nHandle, &status) != 0)
        return std::nullopt;
    return Posix::IdentityOf(status);
}

bool MakeDirectory(const char* path)
{
    return mkdir(ToHostPath(path).c_str(), 0777) == 0;
}

bool RemoveDirectory(const char* path)
{
    return rmdir(ToHostPath(path).c_str()) == 0;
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

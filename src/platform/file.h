#pragma once

#include <cstdint>
#include <optional>

// Every path given to these may separate its directories with either kind of slash.
namespace Platform {

// Two names give the same identity when they lead to one file: through links, "." and "..", or another
// spelling of the path.
struct CFileIdentity {
    uint64_t m_nDevice = 0;
    uint64_t m_nFile = 0;

    bool operator==(const CFileIdentity&) const = default;
};

// An open file, read and written without a buffer. Directories and pipes do not open.
class CFile {
public:
    enum EAccess {
        eRead,      // the file must exist
        eCreate,    // for writing; a file that exists is emptied
        eOverwrite, // for writing; a file that exists keeps its contents
    };

    CFile() = default;
    ~CFile() { Close(); }
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    bool Open(const char* path, EAccess access);
    bool IsOpen() const { return m_nHandle != kNoHandle; }

    // False when no file was open, or when the system reports only now that a write was lost.
    bool Close();

    // These give the number of bytes done, which may be fewer than asked for, or -1 on an error.
    int Read(void* destination, int count);
    int Write(const void* source, int count);

    // Makes what was written visible to other programs. It does not wait for the disk, which would
    // take longer than a whole compile.
    bool Flush();

    bool SeekTo(int64_t position);
    bool SeekBy(int64_t distance);

    // -1 on an error.
    int64_t GetSize() const;

private:
    static constexpr intptr_t kNoHandle = -1;

    intptr_t m_nHandle = kNoHandle;
};

// Makes one directory, whose parent must exist.
bool MakeDirectory(const char* path);

// Leaves anything but a regular file alone: a device, a directory, a link.
bool RemoveRegularFile(const char* path);

// Of the file that a link leads to, as a write would reach it; nothing when there is no such file.
std::optional<CFileIdentity> GetFileIdentity(const char* path);

// In units of 100 ns since the start of 1601, UTC; 0 when there is no such file.
uint64_t GetLastWriteTime(const char* path);

} // namespace Platform

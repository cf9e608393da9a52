#pragma once

#include <cstdint>
#include <memory>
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

// An open file. Directories and pipes do not open. One that is open for reading takes a block from the system
// at a time and hands it out as asked, so that many short reads cost few calls; writes go straight through.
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

    // These give the number of bytes done, which may be fewer than asked for, or -1 on an error. A read gives
    // fewer only at the end of the file or on an error after some bytes.
    int Read(void* destination, int count);
    int Write(const void* source, int count);

    // Makes what was written visible to other programs. It does not wait for the disk, which would
    // take longer than a whole compile.
    bool Flush();

    bool SeekTo(int64_t position);
    bool SeekBy(int64_t distance);

    // -1 on an error.
    int64_t GetSize() const;

    // Of the file that this has open; nothing when none is.
    std::optional<CFileIdentity> GetIdentity() const;

private:
    static constexpr intptr_t kNoHandle = -1;
    static constexpr int kBlockSize = 64 << 10;

    int64_t GetPosition() const { return m_nBlockOffset + m_nBlockNext; }
    bool MoveTo(int64_t position);

    intptr_t m_nHandle = kNoHandle;
    bool m_bReads = false;
    // The block read last, from the file's offset m_nBlockOffset; the system's place in the file is its end.
    std::unique_ptr<char[]> m_pBlock{};
    int64_t m_nBlockOffset = 0;
    int m_nBlockNext = 0;
    int m_nBlockEnd = 0;
};

// Makes one directory, whose parent must exist.
bool MakeDirectory(const char* path);

// Removes a directory only when it is empty.
bool RemoveDirectory(const char* path);

// In units of 100 ns since the start of 1601, UTC; 0 when there is no such file.
uint64_t GetLastWriteTime(const char* path);

} // namespace Platform

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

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

// A new file made beside the one that a write to a path would reach, to be moved into its place once it is
// complete, so that a write that fails or is cut short leaves the earlier file as it was. A new file that is
// neither moved nor removed, by a process that was killed, is named after the other with ".incomplete-" and
// the number of the process.
class CReplacement {
public:
    CReplacement() = default;
    // Removes the new file unless it has been moved.
    ~CReplacement();
    CReplacement(const CReplacement&) = delete;
    CReplacement& operator=(const CReplacement&) = delete;

    // Makes the new file, empty, with the permissions of the file that it is to replace, or with those that
    // making that file would give. False where the file cannot be replaced so: when what is there is not a
    // regular file, when it may not be written, or when its directory does not let a new file be made.
    bool Begin(const char* output);
    const std::string& GetPath() const { return m_strPath; }

    // Flushes the new file to the disk and moves it over the other: any link that led there leads to it.
    bool Commit();

private:
    std::string m_strPath{};
    std::string m_strTarget{};
    // Kept open for the flush, since the object is written to the new file by its path.
    intptr_t m_nHandle = -1;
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

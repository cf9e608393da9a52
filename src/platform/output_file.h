#pragma once

#include "platform/file.h"

#include <memory>
#include <span>

namespace Platform {

enum class EOutputResult {
    eDone,
    eRefused, // the path leads to a file that is to be kept
    eFailed,
};

// The file that a path names as the system reads it, written whole or not at all. The bytes are kept in
// memory until Commit, which writes them in one of two ways.
//
// A replacement: the bytes go to a new file beside the earlier one, named after it with ".incomplete-" and
// the number of the process, which is flushed to the disk and then moved into its place. That happens where
// the path names nothing yet, or a regular file with one link, not a link itself, that this user may read
// and write (in a directory with the sticky bit, one of this user's own), and only where the new file can be
// made the earlier one in all that users see of it: its owner and group, its permission bits with the
// set-user, set-group and sticky bits, its extended attributes (access lists and security labels among
// them), and the attribute flags that a user may set, where the file system has them. Until its owner, group
// and bits are the earlier file's, the new file is open to its owner alone.
//
// A write in place, everywhere else: through a link, onto a device, into every hard link, into a file that is
// mounted there, into another user's file, and where the directory takes no new file or the new file cannot
// be made the earlier one. Lack of room for the new file of a replacement leads to a write in place too. Into
// a regular file, a write in place waits for any other on the same file, and begins only once the whole
// object is sure to fit: within the limit on a file's size, and with its room reserved where the file system
// can reserve it. A failed write thus leaves the earlier file as it was. Only a failure of the disk itself,
// or a signal that cannot be caught, can cut it short; the name is then removed where it is that file itself,
// and so is a file that the write made. Pipes and directories are not written, nor is the regular file that
// the process's standard output writes to.
//
// The directories that lead to the file are made as needed. Those that were made are removed again, where
// they are still empty, when nothing is written; a signal may leave them.
//
// What this keeps is the process's own: one output lives at a time, and Open fails while another does. The
// limit on a file's size fails a write, rather than ending the process by its signal, while an output lives.
// From the first new file or write in place on, every signal that would end the process and that it has not
// chosen to catch or ignore is caught for the rest of its life: it first removes the new file, if there is
// one, and then ends the process as it would have. A write in place holds such signals back until it is done.
class COutputFile {
public:
    COutputFile();
    ~COutputFile();
    COutputFile(const COutputFile&) = delete;
    COutputFile& operator=(const COutputFile&) = delete;

    // Refuses a path that leads to one of `keep`, and fails where the system cannot say what the path names.
    EOutputResult Open(const char* path, std::span<const CFileIdentity> keep);

    // Keeps the bytes for Commit; false where the output did not open or has been committed.
    bool Write(std::span<const char> bytes);

    EOutputResult Commit();

private:
    class CWrite;
    std::unique_ptr<CWrite> m_pWrite;
};

} // namespace Platform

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

// The file that a path names as the system reads it, written whole or not at all.
//
// Where nothing that can be seen of an earlier file would change, the bytes go to a new file beside it, which
// is flushed to the disk and then moved into its place: a path that names nothing yet, or a regular file with
// one link, not a link itself, that this user may write, and whose owner, group and permission bits the new
// file can take. In a directory with the sticky bit, the file must also be this user's. Anywhere else, and
// where the directory's permissions refuse the new file or the move fails for another reason than lack of
// room, the bytes are kept until all of them are there and then written in place, in one go: through a link,
// onto a device, into every hard link. A write that fails in place removes a regular file that it has cut
// short, as a plain write would leave it.
//
// The new file is named after the other with ".incomplete-" and the number of the process. It is removed
// when the write fails or is given up, and when a signal that ends the process arrives, before the process
// ends by that signal; only a signal that cannot be caught leaves it. Such a signal waits while the bytes are
// written in place. Until the object goes, the limit on a file's size fails a write instead of ending the
// process.
class COutputFile {
public:
    COutputFile();
    ~COutputFile();
    COutputFile(const COutputFile&) = delete;
    COutputFile& operator=(const COutputFile&) = delete;

    // Refuses a path that leads to one of `keep`, and fails where the system cannot say what the path names
    // or no new file can be made for lack of room. The directories that lead there must exist.
    EOutputResult Open(const char* path, std::span<const CFileIdentity> keep);

    // False once a write has failed.
    bool Write(std::span<const char> bytes);

    // Moves the new file into place, or writes in place all that was written.
    EOutputResult Commit();

private:
    class CPlace;
    std::unique_ptr<CPlace> m_pPlace;
};

} // namespace Platform

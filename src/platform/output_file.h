#pragma once

#include "platform/file.h"

#include <span>

namespace Platform {

enum class EOutputResult {
    eWritten,
    eRefused, // the path leads to a file that was to be kept
    eFailed,
};

// Writes the bytes, all of them or none, to the file that the path names as the system reads it, unless that
// file is one of `keep`. The directories that lead there must exist.
//
// Where nothing that can be seen of an earlier file would change, the bytes go to a new file beside it, which
// is flushed to the disk and then moved into its place: a path that names nothing yet, or a regular file with
// one link, not a link itself, that this user may write, and whose owner, group and permission bits the new
// file can take. In a directory with the sticky bit, the file must also be this user's. If the move fails,
// or the directory's permissions refuse the new file, or the earlier file is any other, the bytes are
// written in place, in one go: through a link, onto a device, and into every hard link. A write that fails
// in place removes a regular file that it has cut short, as a plain write would leave it.
//
// The new file is named after the other with ".incomplete-" and the number of the process. It is removed
// when the write fails, and when a signal that ends the process arrives, before the process ends by that
// signal; only a signal that cannot be caught leaves it. While the bytes are written the limit on a file's
// size fails the write instead of ending the process.
EOutputResult WriteOutputFile(const char* path, std::span<const char> bytes,
                              std::span<const CFileIdentity> keep);

} // namespace Platform

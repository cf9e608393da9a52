#include "platform/output_file.h"

#include "platform/posix/system_calls.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

using Posix::IdentityOf;
using Posix::RepeatIfInterrupted;
using Posix::ToHostPath;

// Those that end the process unless it catches them, but for the one that the write ignores. Each is caught
// only where nobody has chosen to catch or ignore it already.
constexpr int kEndingSignals[] = {SIGABRT, SIGALRM, SIGBUS,  SIGFPE,  SIGHUP,   SIGILL, SIGINT,
                                  SIGPIPE, SIGPOLL, SIGPROF, SIGQUIT, SIGSEGV,  SIGSYS, SIGTERM,
                                  SIGTRAP, SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM};

// The new file that a signal is to remove: a name in a directory that stays open while the file exists. It
// counts only while s_bNewFileExists is set, which happens with the signals held back.
int s_nNewFileDirectory = -1;
char s_aNewFileName[NAME_MAX + 1] = {};
volatile sig_atomic_t s_bNewFileExists = 0;

// The action is the default again by now, and the signal raised here waits for the return.
void RemoveNewFileAndEnd(int signal)
{
    if (s_bNewFileExists)
        unlinkat(s_nNewFileDirectory, s_aNewFileName, 0);
    raise(signal);
}

const sigset_t& CatchEndingSignals()
{
    static const sigset_t s_Caught = [] {
        sigset_t caught;
        sigemptyset(&caught);
        for (const int signal : kEndingSignals) {
            struct sigaction current {};
            if (sigaction(signal, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
                current.sa_handler == SIG_DFL)
                sigaddset(&caught, signal);
        }
        struct sigaction action {};
        action.sa_handler = RemoveNewFileAndEnd;
        action.sa_flags = SA_RESETHAND;
        action.sa_mask = caught;
        for (const int signal : kEndingSignals) {
            if (sigismember(&caught, signal) && sigaction(signal, &action, nullptr) != 0)
                sigdelset(&caught, signal);
        }
        return caught;
    }();
    return s_Caught;
}

bool WriteAll(int handle, std::span<const char> bytes)
{
    while (!bytes.empty()) {
        const int written = RepeatIfInterrupted([&] { return write(handle, bytes.data(), bytes.size()); });
        if (written <= 0)
            return false;
        bytes = bytes.subspan(written);
    }
    return true;
}

bool IsOneOf(const struct stat& status, std::span<const CFileIdentity> files)
{
    return std::find(files.begin(), files.end(), IdentityOf(status)) != files.end();
}

} // namespace

// The last name of the path in its directory, as the system finds them, and what is written there: a new
// file, or the bytes for a write in place. Every question after the first goes to the system again by the
// handle of that directory, so that all of them are about the same place.
class COutputFile::CPlace {
public:
    CPlace() = default;
    ~CPlace();
    CPlace(const CPlace&) = delete;
    CPlace& operator=(const CPlace&) = delete;

    EOutputResult Open(const char* path, std::span<const CFileIdentity> keep);
    bool Write(std::span<const char> bytes);
    EOutputResult Commit();

private:
    bool Find(const char* path);
    bool MayBeReplaced() const;
    bool CreateNewFile(mode_t mode);
    bool TakesOver() const;
    bool ReadNewFile();
    void RemoveNewFile();
    void ForgetNewFile();
    EOutputResult WriteInPlace() const;

    int m_nDirectory = -1;
    std::string m_strName{};
    bool m_bNameExists = false;
    struct stat m_Entry {}; // the name itself, which may be a link
    bool m_bLeadsToFile = false;
    struct stat m_File {};
    std::vector<CFileIdentity> m_aKeep{};

    // Without the signal, a write past the limit on a file's size would end the process instead of failing.
    struct sigaction m_PreviousFileSizeAction {};
    bool m_bFileSizeSignalIgnored = false;

    std::string m_strNewName{}; // while the new file exists
    int m_nNewFile = -1;        // while it is open
    std::string m_strKept{};    // the bytes for a write in place
    bool m_bFailed = false;
};

COutputFile::CPlace::~CPlace()
{
    RemoveNewFile();
    if (m_bFileSizeSignalIgnored)
        sigaction(SIGXFSZ, &m_PreviousFileSizeAction, nullptr);
    if (m_nDirectory != -1)
        close(m_nDirectory);
}

EOutputResult COutputFile::CPlace::Open(const char* path, std::span<const CFileIdentity> keep)
{
    if (!Find(path))
        return EOutputResult::eFailed;
    m_aKeep.assign(keep.begin(), keep.end());
    if (m_bLeadsToFile && IsOneOf(m_File, keep))
        return EOutputResult::eRefused;

    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    m_bFileSizeSignalIgnored = sigaction(SIGXFSZ, &ignore, &m_PreviousFileSizeAction) == 0;
    if (!MayBeReplaced())
        return EOutputResult::eDone;
    if (!CreateNewFile(m_bNameExists ? m_Entry.st_mode & 0777 : 0666))
        return errno == EACCES || errno == EPERM ? EOutputResult::eDone : EOutputResult::eFailed;
    if (m_bNameExists && !TakesOver())
        RemoveNewFile();
    return EOutputResult::eDone;
}

bool COutputFile::CPlace::Write(std::span<const char> bytes)
{
    if (m_bFailed)
        return false;
    if (m_nNewFile != -1)
        m_bFailed = !WriteAll(m_nNewFile, bytes);
    else
        m_strKept.append(bytes.data(), bytes.size());
    return !m_bFailed;
}

// Without the flush, a crash of the system soon after the move could leave the name on a file whose bytes
// never reached the disk. Lack of room fails the write; where the move is refused for another reason, the
// write in place may still be allowed.
EOutputResult COutputFile::CPlace::Commit()
{
    if (m_bFailed)
        return EOutputResult::eFailed;
    if (!m_strNewName.empty()) {
        const bool flushed = fsync(m_nNewFile) == 0;
        if (close(std::exchange(m_nNewFile, -1)) != 0 || !flushed)
            return EOutputResult::eFailed;
        if (renameat(m_nDirectory, m_strNewName.c_str(), m_nDirectory, m_strName.c_str()) == 0) {
            ForgetNewFile();
            return EOutputResult::eDone;
        }
        if (errno == ENOSPC || errno == EDQUOT || !ReadNewFile())
            return EOutputResult::eFailed;
        RemoveNewFile();
    }
    return WriteInPlace();
}

bool COutputFile::CPlace::Find(const char* path)
{
    const std::string hostPath = ToHostPath(path);
    const size_t slash = hostPath.rfind('/');
    const std::string directory =
        slash == hostPath.npos ? "." : hostPath.substr(0, std::max<size_t>(slash, 1));
    m_strName = slash == hostPath.npos ? hostPath : hostPath.substr(slash + 1);
    if (m_strName.empty())
        return false;
    m_nDirectory =
        RepeatIfInterrupted([&] { return open(directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC); });
    if (m_nDirectory == -1)
        return false;

    const auto look = [this](struct stat& status, int flags, bool& exists) {
        exists = fstatat(m_nDirectory, m_strName.c_str(), &status, flags) == 0;
        return exists || errno == ENOENT;
    };
    if (!look(m_Entry, AT_SYMLINK_NOFOLLOW, m_bNameExists))
        return false;
    if (m_bNameExists && S_ISLNK(m_Entry.st_mode))
        return look(m_File, 0, m_bLeadsToFile);
    m_File = m_Entry;
    m_bLeadsToFile = m_bNameExists;
    return true;
}

// A file in a directory with the sticky bit is another user's to keep: the system refuses some writes
// there that a move would not meet.
bool COutputFile::CPlace::MayBeReplaced() const
{
    if (!m_bNameExists)
        return true;
    struct stat directory {};
    return S_ISREG(m_Entry.st_mode) && m_Entry.st_nlink == 1 && fstat(m_nDirectory, &directory) == 0 &&
           (!(directory.st_mode & S_ISVTX) || m_Entry.st_uid == geteuid()) &&
           faccessat(m_nDirectory, m_strName.c_str(), W_OK, AT_EACCESS) == 0;
}

// With the signals held back, no signal can come between the making of the file and the note of its name.
// A name too long to take the mark and a count of attempts is cut short. The count is there because a process
// in another namespace may have the same number.
bool COutputFile::CPlace::CreateNewFile(mode_t mode)
{
    constexpr size_t kMaxCountLength = 4;
    constexpr int kMaxAttempts = 100;
    const std::string mark = ".incomplete-" + std::to_string(getpid());
    const std::string stem = m_strName.substr(0, NAME_MAX - mark.size() - kMaxCountLength) + mark;

    sigset_t previous;
    sigprocmask(SIG_BLOCK, &CatchEndingSignals(), &previous);
    std::string name;
    for (int attempt = 1; attempt <= kMaxAttempts && m_nNewFile == -1; ++attempt) {
        name = attempt == 1 ? stem : stem + '-' + std::to_string(attempt);
        m_nNewFile = RepeatIfInterrupted([&] {
            return openat(m_nDirectory, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                          mode);
        });
        if (m_nNewFile == -1 && errno != EEXIST)
            break;
    }
    const int error = errno;
    if (m_nNewFile != -1) {
        m_strNewName = name;
        std::memcpy(s_aNewFileName, name.c_str(), name.size() + 1);
        s_nNewFileDirectory = m_nDirectory;
        s_bNewFileExists = 1;
    }
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    errno = error;
    return m_nNewFile != -1;
}

// The new file was made with the earlier one's permission bits, less those of the umask, so that it never
// allows more than that one did.
bool COutputFile::CPlace::TakesOver() const
{
    constexpr mode_t kBits = 07777;
    struct stat made {};
    if (fstat(m_nNewFile, &made) != 0)
        return false;
    const bool owned = made.st_uid == m_Entry.st_uid && made.st_gid == m_Entry.st_gid;
    if (!owned && fchown(m_nNewFile, m_Entry.st_uid, m_Entry.st_gid) != 0)
        return false;
    // A change of owner clears the set-user and set-group bits.
    if ((!owned || (made.st_mode & kBits) != (m_Entry.st_mode & kBits)) &&
        (fchmod(m_nNewFile, m_Entry.st_mode & kBits) != 0 || fstat(m_nNewFile, &made) != 0))
        return false;
    return (made.st_mode & kBits) == (m_Entry.st_mode & kBits);
}

// For a write in place after all, once the move has been refused.
bool COutputFile::CPlace::ReadNewFile()
{
    const int handle = RepeatIfInterrupted(
        [&] { return openat(m_nDirectory, m_strNewName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY); });
    if (handle == -1)
        return false;
    struct stat status {};
    bool read = fstat(handle, &status) == 0;
    m_strKept.resize(read ? static_cast<size_t>(status.st_size) : 0);
    for (size_t done = 0; read && done < m_strKept.size();) {
        const int count = RepeatIfInterrupted(
            [&] { return pread(handle, m_strKept.data() + done, m_strKept.size() - done, done); });
        read = count > 0;
        done += read ? count : 0;
    }
    close(handle);
    return read;
}

void COutputFile::CPlace::RemoveNewFile()
{
    if (m_nNewFile != -1)
        close(std::exchange(m_nNewFile, -1));
    if (!m_strNewName.empty()) {
        unlinkat(m_nDirectory, m_strNewName.c_str(), 0);
        ForgetNewFile();
    }
}

// Once the new file is gone, or has become the output, no signal is to remove it.
void COutputFile::CPlace::ForgetNewFile()
{
    s_bNewFileExists = 0;
    m_strNewName.clear();
}

// The file is opened as any program would open it, through a link if the name is one, and only then compared
// with those to keep, since that is the file written.
EOutputResult COutputFile::CPlace::WriteInPlace() const
{
    // Without O_NONBLOCK a named pipe would hang the call before it could be refused.
    const int handle = RepeatIfInterrupted([&] {
        return openat(m_nDirectory, m_strName.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
                      0666);
    });
    if (handle == -1)
        return EOutputResult::eFailed;
    struct stat file {};
    const bool opened = fstat(handle, &file) == 0 && !S_ISDIR(file.st_mode) && !S_ISFIFO(file.st_mode);
    if (!opened || IsOneOf(file, m_aKeep)) {
        close(handle);
        return opened ? EOutputResult::eRefused : EOutputResult::eFailed;
    }

    // A signal that can be held back waits until the object is whole.
    sigset_t previous;
    sigprocmask(SIG_BLOCK, &CatchEndingSignals(), &previous);
    const bool regular = S_ISREG(file.st_mode);
    const bool written = (!regular || ftruncate(handle, 0) == 0) && WriteAll(handle, m_strKept);
    const bool closed = close(handle) == 0;
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    if (closed && written)
        return EOutputResult::eDone;
    struct stat entry {};
    if (regular && fstatat(m_nDirectory, m_strName.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(entry.st_mode) && IdentityOf(entry) == IdentityOf(file))
        unlinkat(m_nDirectory, m_strName.c_str(), 0);
    return EOutputResult::eFailed;
}

COutputFile::COutputFile() = default;
COutputFile::~COutputFile() = default;

EOutputResult COutputFile::Open(const char* path, std::span<const CFileIdentity> keep)
{
    m_pPlace = std::make_unique<CPlace>();
    return m_pPlace->Open(path, keep);
}

bool COutputFile::Write(std::span<const char> bytes)
{
    return m_pPlace && m_pPlace->Write(bytes);
}

EOutputResult COutputFile::Commit()
{
    return m_pPlace ? m_pPlace->Commit() : EOutputResult::eFailed;
}

} // namespace Platform

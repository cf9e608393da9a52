#include "platform/output_file.h"

#include "platform/paths.h"
#include "platform/posix/system_calls.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace Platform {
namespace {

using Posix::CHandle;
using Posix::IdentityOf;
using Posix::RepeatIfInterrupted;
using Posix::ToHostPath;

// Those whose default action ends the process, but for the one that an output ignores while it lives; the
// real-time signals that the C library leaves to programs come on top.
constexpr int kEndingSignals[] = {SIGABRT, SIGALRM, SIGBUS,  SIGFPE,  SIGHUP,  SIGILL,    SIGINT,
                                  SIGPIPE, SIGPOLL, SIGPROF, SIGPWR,  SIGQUIT, SIGSEGV,   SIGSTKFLT,
                                  SIGSYS,  SIGTERM, SIGTRAP, SIGUSR1, SIGUSR2, SIGVTALRM, SIGXCPU};

// The attribute flags that a user may set on a file, as chattr shows them. The file system sets the others
// itself, and a file that cannot be changed or only added to cannot be replaced.
constexpr int kUserFlags = FS_SECRM_FL | FS_UNRM_FL | FS_COMPR_FL | FS_SYNC_FL | FS_IMMUTABLE_FL |
                           FS_APPEND_FL | FS_NODUMP_FL | FS_NOATIME_FL | FS_JOURNAL_DATA_FL | FS_NOTAIL_FL |
                           FS_NOCOW_FL | FS_DAX_FL | FS_NOCOMP_FL | FS_PROJINHERIT_FL;
constexpr int kFlagsThatStopAMove = FS_IMMUTABLE_FL | FS_APPEND_FL;

constexpr std::string_view kAccessList = "system.posix_acl_access";

bool s_bOutputLives = false;

// The new file that a signal is to remove: a name in a directory that stays open while the file exists. It
// counts only while s_bNewFileExists is set, which happens with the signals held back.
int s_nNewFileDirectory = -1;
char s_aNewFileName[NAME_MAX + 1] = {};
volatile sig_atomic_t s_bNewFileExists = 0;

// Every caught signal waits while this runs, another copy of this one too, and the signal raised here is
// delivered as soon as it returns, by its default action.
void RemoveNewFileAndEnd(int signal)
{
    if (s_bNewFileExists) {
        const int error = errno;
        unlinkat(s_nNewFileDirectory, s_aNewFileName, 0);
        s_bNewFileExists = 0;
        errno = error;
    }
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}

const sigset_t& CatchEndingSignals()
{
    static const sigset_t s_Caught = [] {
        std::vector<int> signals(std::begin(kEndingSignals), std::end(kEndingSignals));
        for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
            signals.push_back(signal);
        sigset_t caught;
        sigemptyset(&caught);
        for (const int signal : signals) {
            struct sigaction current {};
            if (sigaction(signal, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
                current.sa_handler == SIG_DFL)
                sigaddset(&caught, signal);
        }
        struct sigaction action {};
        action.sa_handler = RemoveNewFileAndEnd;
        action.sa_mask = caught;
        for (const int signal : signals) {
            if (sigismember(&caught, signal) && sigaction(signal, &action, nullptr) != 0)
                sigdelset(&caught, signal);
        }
        return caught;
    }();
    return s_Caught;
}

// Holds back the caught signals for as long as it lives.
class CSignalsHeldBack {
public:
    CSignalsHeldBack() { sigprocmask(SIG_BLOCK, &CatchEndingSignals(), &m_Previous); }
    ~CSignalsHeldBack() { sigprocmask(SIG_SETMASK, &m_Previous, nullptr); }
    CSignalsHeldBack(const CSignalsHeldBack&) = delete;
    CSignalsHeldBack& operator=(const CSignalsHeldBack&) = delete;

private:
    sigset_t m_Previous{};
};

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

bool IsLackOfRoom(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// A file system that keeps no such thing answers as if the call did not exist.
bool IsUnsupported(int error)
{
    return error == ENOTSUP || error == EOPNOTSUPP || error == ENOTTY || error == ENOSYS || error == EINVAL;
}

// Sorted by name; empty where the file system keeps none.
using CAttributes = std::vector<std::pair<std::string, std::string>>;

// Both calls give the size that a later call may have outgrown, so they are asked again then.
template <class Call>
std::optional<std::string> ReadSized(Call call)
{
    std::string text;
    for (;;) {
        const ssize_t size = call(nullptr, 0);
        if (size < 0)
            return std::nullopt;
        text.resize(size);
        const ssize_t read = size == 0 ? 0 : call(text.data(), text.size());
        if (read >= 0) {
            text.resize(read);
            return text;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
}

std::optional<CAttributes> ReadAttributes(int handle)
{
    const std::optional<std::string> names =
        ReadSized([&](char* into, size_t size) { return flistxattr(handle, into, size); });
    if (!names)
        return IsUnsupported(errno) ? std::optional<CAttributes>(std::in_place) : std::nullopt;
    CAttributes attributes;
    for (size_t start = 0; start < names->size();) {
        std::string name = names->substr(start, names->find('\0', start) - start);
        start += name.size() + 1;
        std::optional<std::string> value =
            ReadSized([&](char* into, size_t size) { return fgetxattr(handle, name.c_str(), into, size); });
        if (!value)
            return std::nullopt;
        attributes.emplace_back(std::move(name), std::move(*value));
    }
    std::sort(attributes.begin(), attributes.end());
    return attributes;
}

// 0 where the file system keeps none; nothing where it cannot tell.
std::optional<int> ReadFlags(int handle)
{
    int flags = 0;
    if (ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0)
        return flags;
    return IsUnsupported(errno) ? std::optional(0) : std::nullopt;
}

const std::pair<std::string, std::string>* FindAttribute(const CAttributes& attributes, std::string_view name)
{
    const auto found =
        std::lower_bound(attributes.begin(), attributes.end(), name,
                         [](const auto& attribute, std::string_view key) { return attribute.first < key; });
    return found != attributes.end() && found->first == name ? &*found : nullptr;
}

} // namespace

// One output, from the opening of its path to the end of its write. The last name of the path is looked up
// in a directory that is opened once, so that every later question about that name, and the new file's
// making and moving, concern that same directory, wherever it moves meanwhile.
class COutputFile::CWrite {
public:
    CWrite() = default;
    ~CWrite();
    CWrite(const CWrite&) = delete;
    CWrite& operator=(const CWrite&) = delete;

    EOutputResult Open(const char* path, std::span<const CFileIdentity> keep);
    bool Write(std::span<const char> bytes);
    EOutputResult Commit();

private:
    enum class EReplacement { eReplaced, eWriteInPlace, eFailed };

    // A directory that the write made, known by its own handle, so that only it is ever removed.
    struct CMadeDirectory {
        CHandle m_Handle{};
        std::string m_strName{};
        CFileIdentity m_Identity{};
    };

    void MakeDirectories(const char* path);
    void RemoveMadeDirectories() const;
    bool Find(const std::string& path);
    bool MayBeReplaced() const;
    EReplacement Replace();
    bool CreateNewFile(mode_t mode);
    bool MakeLikeEarlierFile(const CHandle& earlier, const struct stat& status) const;
    void RemoveNewFile();
    EOutputResult WriteInPlace() const;
    bool WriteRegularFile(const CHandle& handle, const struct stat& file, bool& begun) const;
    bool WriteHeldBack(const CHandle& handle, bool& begun) const;

    std::vector<CMadeDirectory> m_aMadeDirectories{};
    CHandle m_Directory{};
    std::string m_strName{};
    bool m_bNameExists = false;
    struct stat m_Entry {}; // the name itself, which may be a link
    bool m_bLeadsToFile = false;
    struct stat m_File {};
    std::vector<CFileIdentity> m_aKeep{};

    struct sigaction m_PreviousFileSizeAction {};
    bool m_bFileSizeSignalIgnored = false;

    std::string m_strObject{};
    bool m_bOpened = false;
    bool m_bCommitted = false;
    bool m_bWritten = false;
    std::string m_strNewName{}; // while the new file exists
    CHandle m_NewFile{};        // while it is open
};

COutputFile::CWrite::~CWrite()
{
    RemoveNewFile();
    if (!m_bWritten)
        RemoveMadeDirectories();
    if (m_bFileSizeSignalIgnored)
        sigaction(SIGXFSZ, &m_PreviousFileSizeAction, nullptr);
    s_bOutputLives = false;
}

EOutputResult COutputFile::CWrite::Open(const char* path, std::span<const CFileIdentity> keep)
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    m_bFileSizeSignalIgnored = sigaction(SIGXFSZ, &ignore, &m_PreviousFileSizeAction) == 0;

    // Only once the directories exist can the system say what the path names.
    MakeDirectories(path);
    if (!Find(ToHostPath(path)))
        return EOutputResult::eFailed;
    m_aKeep.assign(keep.begin(), keep.end());
    if (m_bLeadsToFile && IsOneOf(m_File, keep))
        return EOutputResult::eRefused;
    m_bOpened = true;
    return EOutputResult::eDone;
}

bool COutputFile::CWrite::Write(std::span<const char> bytes)
{
    if (m_bOpened && !m_bCommitted)
        m_strObject.append(bytes.data(), bytes.size());
    return m_bOpened && !m_bCommitted;
}

EOutputResult COutputFile::CWrite::Commit()
{
    if (!m_bOpened || std::exchange(m_bCommitted, true))
        return EOutputResult::eFailed;
    EOutputResult result = EOutputResult::eFailed;
    const EReplacement replacement = MayBeReplaced() ? Replace() : EReplacement::eWriteInPlace;
    if (replacement == EReplacement::eReplaced)
        result = EOutputResult::eDone;
    else if (replacement == EReplacement::eWriteInPlace)
        result = WriteInPlace();
    m_bWritten = result == EOutputResult::eDone;
    return result;
}

// A directory is made by its path, as the system reads it, and then opened without following a link, so that
// what is held is what was made, or nothing.
void COutputFile::CWrite::MakeDirectories(const char* path)
{
    const std::optional<std::vector<std::string>> directories = GetDirectoriesLeadingTo(path);
    for (const std::string& directory : directories.value_or(std::vector<std::string>{})) {
        if (!MakeDirectory(directory.c_str()))
            continue;
        const std::string hostPath = ToHostPath(directory);
        CHandle handle(RepeatIfInterrupted(
            [&] { return open(hostPath.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); }));
        struct stat status {};
        if (handle.IsOpen() && fstat(handle.Get(), &status) == 0)
            m_aMadeDirectories.push_back(
                {std::move(handle), hostPath.substr(hostPath.rfind('/') + 1), IdentityOf(status)});
    }
}

// Newest first, each from the directory that now holds it, and only where that name still leads to it.
void COutputFile::CWrite::RemoveMadeDirectories() const
{
    for (auto made = m_aMadeDirectories.rbegin(); made != m_aMadeDirectories.rend(); ++made) {
        const CHandle parent(RepeatIfInterrupted(
            [&] { return openat(made->m_Handle.Get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC); }));
        struct stat status {};
        if (parent.IsOpen() &&
            fstatat(parent.Get(), made->m_strName.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            IdentityOf(status) == made->m_Identity)
            unlinkat(parent.Get(), made->m_strName.c_str(), AT_REMOVEDIR);
    }
}

bool COutputFile::CWrite::Find(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const std::string directory = slash == path.npos ? "." : path.substr(0, std::max<size_t>(slash, 1));
    m_strName = slash == path.npos ? path : path.substr(slash + 1);
    if (m_strName.empty())
        return false;
    m_Directory = CHandle(
        RepeatIfInterrupted([&] { return open(directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC); }));
    if (!m_Directory.IsOpen())
        return false;

    const auto look = [this](struct stat& status, int flags, bool& exists) {
        exists = fstatat(m_Directory.Get(), m_strName.c_str(), &status, flags) == 0;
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
bool COutputFile::CWrite::MayBeReplaced() const
{
    if (!m_bNameExists)
        return true;
    struct stat directory {};
    return S_ISREG(m_Entry.st_mode) && m_Entry.st_nlink == 1 && fstat(m_Directory.Get(), &directory) == 0 &&
           (!(directory.st_mode & S_ISVTX) || m_Entry.st_uid == geteuid()) &&
           faccessat(m_Directory.Get(), m_strName.c_str(), R_OK | W_OK, AT_EACCESS) == 0;
}

// The new file holds the bytes before it takes on the earlier file's owner, bits and attributes, since a
// write by a user who is not root clears the set-user and set-group bits. Without the flush, a crash of the
// system soon after the move could leave the name on a file whose bytes never reached the disk. Where the new
// file lacks room, the earlier file may still have it.
COutputFile::CWrite::EReplacement COutputFile::CWrite::Replace()
{
    // The earlier file is read, never written, and only if it is still the file that the name named.
    CHandle earlier;
    struct stat status {};
    if (m_bNameExists) {
        earlier = CHandle(RepeatIfInterrupted([&] {
            return openat(m_Directory.Get(), m_strName.c_str(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        }));
        if (!earlier.IsOpen() || fstat(earlier.Get(), &status) != 0 ||
            IdentityOf(status) != IdentityOf(m_Entry) || status.st_nlink != 1)
            return EReplacement::eWriteInPlace;
    }
    const auto giveUp = [this](EReplacement otherwise) {
        const int error = errno;
        RemoveNewFile();
        if (IsLackOfRoom(error))
            return m_bNameExists ? EReplacement::eWriteInPlace : EReplacement::eFailed;
        return otherwise;
    };

    if (!CreateNewFile(m_bNameExists ? 0600 : 0666))
        return giveUp(errno == EACCES || errno == EPERM ? EReplacement::eWriteInPlace
                                                        : EReplacement::eFailed);
    if (!WriteAll(m_NewFile.Get(), m_strObject))
        return giveUp(EReplacement::eFailed);
    if (m_bNameExists && !MakeLikeEarlierFile(earlier, status))
        return giveUp(EReplacement::eWriteInPlace);
    const bool flushed = fsync(m_NewFile.Get()) == 0;
    if (!m_NewFile.Close() || !flushed)
        return giveUp(EReplacement::eFailed);
    if (renameat(m_Directory.Get(), m_strNewName.c_str(), m_Directory.Get(), m_strName.c_str()) != 0)
        return giveUp(EReplacement::eWriteInPlace);

    // Once the new file has become the output, no signal is to remove it.
    s_bNewFileExists = 0;
    m_strNewName.clear();
    return EReplacement::eReplaced;
}

// With the signals held back, no signal can come between the making of the file and the note of its name.
// A name too long to take the mark and a count of attempts is cut short. The count is there because a process
// in another namespace may have the same number.
bool COutputFile::CWrite::CreateNewFile(mode_t mode)
{
    constexpr size_t kMaxCountLength = 4;
    constexpr int kMaxAttempts = 100;
    const std::string mark = ".incomplete-" + std::to_string(getpid());
    const std::string stem = m_strName.substr(0, NAME_MAX - mark.size() - kMaxCountLength) + mark;

    const CSignalsHeldBack heldBack;
    std::string name;
    for (int attempt = 1; attempt <= kMaxAttempts && !m_NewFile.IsOpen(); ++attempt) {
        name = attempt == 1 ? stem : stem + '-' + std::to_string(attempt);
        m_NewFile = CHandle(RepeatIfInterrupted([&] {
            return openat(m_Directory.Get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                          mode);
        }));
        if (!m_NewFile.IsOpen() && errno != EEXIST)
            break;
    }
    if (m_NewFile.IsOpen()) {
        m_strNewName = name;
        std::memcpy(s_aNewFileName, name.c_str(), name.size() + 1);
        s_nNewFileDirectory = m_Directory.Get();
        s_bNewFileExists = 1;
    }
    return m_NewFile.IsOpen();
}

// Changes the new file, which only its owner may open yet, until it is the earlier one in all that users see,
// and says whether it is. A change of owner clears the set-user and set-group bits, and so may a change of
// the access list, which also sets the permission bits that it shows; so the bits come last. The access list
// comes after the other attributes, since it may open the file to others.
bool COutputFile::CWrite::MakeLikeEarlierFile(const CHandle& earlier, const struct stat& status) const
{
    constexpr mode_t kBits = 07777;
    const int file = m_NewFile.Get();
    const std::optional<int> flags = ReadFlags(earlier.Get());
    const std::optional<int> madeFlags = ReadFlags(file);
    if (!flags || !madeFlags)
        return false;
    const int wanted = (*madeFlags & ~kUserFlags) | (*flags & kUserFlags & ~kFlagsThatStopAMove);
    if (wanted != *madeFlags)
        ioctl(file, FS_IOC_SETFLAGS, &wanted);

    struct stat made {};
    if (fstat(file, &made) != 0 || ((made.st_uid != status.st_uid || made.st_gid != status.st_gid) &&
                                    fchown(file, status.st_uid, status.st_gid) != 0))
        return false;

    const std::optional<CAttributes> attributes = ReadAttributes(earlier.Get());
    const std::optional<CAttributes> madeAttributes = ReadAttributes(file);
    if (!attributes || !madeAttributes)
        return false;
    for (const auto& [name, value] : *madeAttributes) {
        if (!FindAttribute(*attributes, name))
            fremovexattr(file, name.c_str());
    }
    const auto set = [&](const std::pair<std::string, std::string>& attribute) {
        const auto* found = FindAttribute(*madeAttributes, attribute.first);
        if (!found || found->second != attribute.second)
            fsetxattr(file, attribute.first.c_str(), attribute.second.data(), attribute.second.size(), 0);
    };
    for (const auto& attribute : *attributes) {
        if (attribute.first != kAccessList)
            set(attribute);
    }
    if (const auto* accessList = FindAttribute(*attributes, kAccessList))
        set(*accessList);

    if (fstat(file, &made) != 0 ||
        ((made.st_mode & kBits) != (status.st_mode & kBits) && fchmod(file, status.st_mode & kBits) != 0) ||
        fstat(file, &made) != 0)
        return false;
    const std::optional<int> finalFlags = ReadFlags(file);
    return made.st_uid == status.st_uid && made.st_gid == status.st_gid &&
           (made.st_mode & kBits) == (status.st_mode & kBits) && ReadAttributes(file) == attributes &&
           finalFlags && (*finalFlags & kUserFlags) == (*flags & kUserFlags);
}

void COutputFile::CWrite::RemoveNewFile()
{
    m_NewFile.Close();
    if (!m_strNewName.empty()) {
        unlinkat(m_Directory.Get(), m_strNewName.c_str(), 0);
        s_bNewFileExists = 0;
        m_strNewName.clear();
    }
}

// The file is opened as any program would open it, through a link if the name is one, and only then compared
// with those to keep, since that is the file written.
EOutputResult COutputFile::CWrite::WriteInPlace() const
{
    // Without O_NONBLOCK a named pipe would hang the call before it could be refused.
    CHandle handle(RepeatIfInterrupted([&] {
        return openat(m_Directory.Get(), m_strName.c_str(),
                      O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    }));
    struct stat file {};
    if (!handle.IsOpen() || fstat(handle.Get(), &file) != 0 || S_ISDIR(file.st_mode) ||
        S_ISFIFO(file.st_mode))
        return EOutputResult::eFailed;
    if (IsOneOf(file, m_aKeep))
        return EOutputResult::eRefused;

    bool begun = false;
    const bool regular = S_ISREG(file.st_mode);
    const bool written = regular ? WriteRegularFile(handle, file, begun) : WriteHeldBack(handle, begun);
    if (handle.Close() && written)
        return EOutputResult::eDone;

    // The name is removed only where it still leads to the file, not through a link.
    struct stat entry {};
    if (regular && (begun || !m_bLeadsToFile) &&
        fstatat(m_Directory.Get(), m_strName.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(entry.st_mode) && IdentityOf(entry) == IdentityOf(file))
        unlinkat(m_Directory.Get(), m_strName.c_str(), 0);
    return EOutputResult::eFailed;
}

// Not into the file that the messages go to, and only once the whole object is sure to fit. The object goes
// over the earlier bytes and the rest is cut off, so that the room reserved is the room used. Where the file
// system can lock or reserve room, it is asked to; where it cannot, the write goes ahead without.
bool COutputFile::CWrite::WriteRegularFile(const CHandle& handle, const struct stat& file, bool& begun) const
{
    struct stat messages {};
    if (fstat(STDOUT_FILENO, &messages) == 0 && S_ISREG(messages.st_mode) &&
        IdentityOf(messages) == IdentityOf(file))
        return false;
    RepeatIfInterrupted([&] { return flock(handle.Get(), LOCK_EX); });
    const off_t size = static_cast<off_t>(m_strObject.size());
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        static_cast<rlim_t>(size) > limit.rlim_cur)
        return false;
    if (RepeatIfInterrupted([&] { return fallocate(handle.Get(), FALLOC_FL_KEEP_SIZE, 0, size); }) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        return false;
    return WriteHeldBack(handle, begun) && ftruncate(handle.Get(), size) == 0;
}

bool COutputFile::CWrite::WriteHeldBack(const CHandle& handle, bool& begun) const
{
    const CSignalsHeldBack heldBack;
    begun = true;
    return WriteAll(handle.Get(), m_strObject);
}

COutputFile::COutputFile() = default;
COutputFile::~COutputFile() = default;

EOutputResult COutputFile::Open(const char* path, std::span<const CFileIdentity> keep)
{
    m_pWrite.reset();
    if (s_bOutputLives)
        return EOutputResult::eFailed;
    s_bOutputLives = true;
    m_pWrite = std::make_unique<CWrite>();
    return m_pWrite->Open(path, keep);
}

bool COutputFile::Write(std::span<const char> bytes)
{
    return m_pWrite && m_pWrite->Write(bytes);
}

EOutputResult COutputFile::Commit()
{
    return m_pWrite ? m_pWrite->Commit() : EOutputResult::eFailed;
}

} // namespace Platform

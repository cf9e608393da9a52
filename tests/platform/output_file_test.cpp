#include "platform/output_file.h"

#include "support/files.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using Platform::EOutputResult;

// The linker sends the flush of the new file through __wrap_fsync, and a change of its owner through
// __wrap_fchown, which call these first.
std::function<void()> g_AtFlush{};
std::function<void(int)> g_AtOwnerChange{};

// A shell may have started the tests with some signals ignored, which the write leaves so.
const bool g_bSignalsAtDefault = [] {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM})
        std::signal(signal, SIG_DFL);
    return true;
}();

constexpr uid_t kOtherUser = 65534;
// A child gives this where the system lacks what the test needs, such as a namespace of its own.
constexpr int kCannotTell = 77;

const std::string kObject(70'000, 'o');

// In two parts, as a stream writes.
EOutputResult Write(const std::string& path, std::span<const Platform::CFileIdentity> keep = {},
                    std::span<const char> object = kObject)
{
    Platform::COutputFile file;
    const EOutputResult opened = file.Open(path.c_str(), keep);
    if (opened != EOutputResult::eDone)
        return opened;
    const bool written = file.Write(object.first(1000)) && file.Write(object.subspan(1000));
    return written ? file.Commit() : EOutputResult::eFailed;
}

struct stat StatusOf(const char* path, bool followLink = true)
{
    struct stat status {};
    EXPECT_EQ(followLink ? stat(path, &status) : lstat(path, &status), 0) << path;
    return status;
}

Platform::CFileIdentity IdentityOf(const char* path)
{
    const struct stat status = StatusOf(path);
    return {static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino)};
}

int CountEntries(const char* directory = ".")
{
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(directory), {}));
}

// The extended attributes of a file, sorted, as the system lists them to this user.
std::vector<std::pair<std::string, std::string>> AttributesOf(const char* path)
{
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string names(4096, '\0');
    const ssize_t size = listxattr(path, names.data(), names.size());
    for (size_t start = 0; size > 0 && start < static_cast<size_t>(size);) {
        const std::string name = names.c_str() + start;
        start += name.size() + 1;
        std::string value(4096, '\0');
        value.resize(std::max<ssize_t>(getxattr(path, name.c_str(), value.data(), value.size()), 0));
        attributes.emplace_back(name, value);
    }
    std::sort(attributes.begin(), attributes.end());
    return attributes;
}

// An access list as the system stores it: a version, and entries sorted by tag and then by id.
std::string AccessList(std::initializer_list<std::array<uint32_t, 3>> entries)
{
    constexpr uint32_t kVersion = 2;
    std::string list(reinterpret_cast<const char*>(&kVersion), sizeof kVersion);
    for (const auto& [tag, permissions, id] : entries) {
        const uint16_t head[] = {static_cast<uint16_t>(tag), static_cast<uint16_t>(permissions)};
        list.append(reinterpret_cast<const char*>(head), sizeof head);
        list.append(reinterpret_cast<const char*>(&id), sizeof id);
    }
    return list;
}

enum : uint32_t { eUserObject = 1, eUser = 2, eGroupObject = 4, eMask = 0x10, eOther = 0x20 };
constexpr uint32_t kNoId = UINT32_MAX;

bool SetAttribute(const char* path, const char* name, const std::string& value)
{
    return setxattr(path, name, value.data(), value.size(), 0) == 0;
}

// Runs `body` in a process of its own, which ends with what it returns; the result is what waitpid tells.
int RunInChild(const std::function<int()>& body)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

int ExitCodeOf(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int AsOtherUser(const std::function<int()>& body)
{
    return ExitCodeOf(RunInChild([&] {
        return setgroups(0, nullptr) == 0 && setgid(kOtherUser) == 0 && setuid(kOtherUser) == 0 ? body()
                                                                                                : kCannotTell;
    }));
}

// With a mount namespace of its own, the child may mount what it likes and leaves nothing mounted.
int InMountNamespace(const std::function<int()>& body)
{
    return ExitCodeOf(RunInChild([&] {
        return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                   ? body()
                   : kCannotTell;
    }));
}

class OutputFile : public testing::Test {
protected:
    static void SkipUnlessRoot()
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "needs root";
    }

    // Another user must be able to reach the directory.
    void OpenToOthers() const { ASSERT_EQ(chmod(m_Scratch.GetPath().c_str(), 0755), 0); }

    CScratchDirectory m_Scratch{};
};

TEST_F(OutputFile, ReplacesOnlyWhatNothingElseLeadsTo)
{
    const mode_t mask = umask(0);
    umask(mask);
    WriteWholeFile("plain", "earlier");
    ASSERT_EQ(chmod("plain", 0640), 0);
    WriteWholeFile("open", "earlier");
    ASSERT_EQ(chmod("open", 0666 | S_ISGID), 0);
    WriteWholeFile("twice", "earlier");
    ASSERT_EQ(link("twice", "other name"), 0);
    WriteWholeFile("target", "earlier");
    ASSERT_EQ(symlink("target", "link"), 0);
    ASSERT_EQ(symlink("made", "dangling"), 0);

    const struct {
        const char* m_pPath;
        const char* m_pFile; // where the object is to be found
        bool m_bReplaced;
        mode_t m_nMode;
    } cases[] = {
        {"new", "new", true, 0666 & ~mask},      {"plain", "plain", true, 0640},
        {"open", "open", true, 0666 | S_ISGID},  {"twice", "other name", false, 0666 & ~mask},
        {"link", "target", false, 0666 & ~mask}, {"dangling", "made", true, 0666 & ~mask},
    };
    for (const auto& [path, file, replaced, mode] : cases) {
        const ino_t earlier = std::filesystem::exists(file) ? StatusOf(file).st_ino : 0;
        ASSERT_EQ(Write(path), EOutputResult::eDone) << path;
        EXPECT_EQ(ReadWholeFile(file), kObject) << path;
        EXPECT_EQ(StatusOf(file).st_ino != earlier, replaced) << path;
        EXPECT_EQ(StatusOf(file).st_mode & 07777, mode) << path;
    }
    EXPECT_TRUE(std::filesystem::is_symlink("link"));
    EXPECT_TRUE(std::filesystem::is_symlink("dangling"));
    EXPECT_EQ(CountEntries(), 9);
}

// The earlier file is read for its attributes but never written, so that a program that watches it for
// changes sees it replaced, never changed.
TEST_F(OutputFile, AReplacedFileIsNeverWritten)
{
    WriteWholeFile("out", "earlier");
    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_NE(watcher, -1);
    ASSERT_NE(inotify_add_watch(watcher, "out", IN_MODIFY | IN_CLOSE_WRITE), -1);
    ASSERT_EQ(Write("out"), EOutputResult::eDone);
    alignas(inotify_event) std::array<char, 4096> events{};
    const ssize_t size = read(watcher, events.data(), events.size());
    for (ssize_t offset = 0; offset < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events.data() + offset);
        EXPECT_EQ(event->mask & (IN_MODIFY | IN_CLOSE_WRITE), 0u) << event->mask;
        offset += sizeof(inotify_event) + event->len;
    }
    close(watcher);
}

TEST_F(OutputFile, FailsWhereThePathNamesNoFileToWrite)
{
    WriteWholeFile("dir/file", "earlier");
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    ASSERT_EQ(symlink("loop", "loop"), 0);
    const std::string paths[] = {
        "",
        ".",
        "dir",
        "dir/",
        "dir\\",
        "dir/file/",
        "dir/file/x",
        "pipe",
        "loop",
        std::string(NAME_MAX + 1, 'n'),
        "dir/" + std::string(PATH_MAX, '/') + "x",
    };
    for (const std::string& path : paths)
        EXPECT_EQ(Write(path), EOutputResult::eFailed) << path;
    EXPECT_EQ(ReadWholeFile("dir/file"), "earlier");
    EXPECT_EQ(CountEntries(), 3);
    EXPECT_EQ(CountEntries("dir"), 1);
}

TEST_F(OutputFile, WritesADeviceInPlace)
{
    if (!std::filesystem::is_character_file("/dev/null"))
        GTEST_SKIP();
    // Through a link, so that a fault here cannot cost the machine its device.
    ASSERT_EQ(symlink("/dev/null", "null"), 0);
    EXPECT_EQ(Write("null"), EOutputResult::eDone);
    EXPECT_TRUE(std::filesystem::is_character_file("null"));
}

// However the path is spelt, the system's reading of it decides. A backslash separates directories in a
// path that is given, but not in the target of a link, which is the system's to read.
TEST_F(OutputFile, KeepsWhatThePathLeadsToByAnyName)
{
    WriteWholeFile("kept", "source");
    WriteWholeFile("sub/other", "");
    ASSERT_EQ(link("kept", "hard"), 0);
    ASSERT_EQ(symlink("kept", "a\\b"), 0);
    ASSERT_EQ(symlink("a\\b", "link"), 0);
    ASSERT_EQ(symlink("..", "sub/up"), 0);
    // Two links, the second relative to the first, lead to a directory deeper than any path that the system
    // takes.
    const std::filesystem::path deep = [] {
        std::filesystem::path levels;
        for (int i = 0; i < 15; ++i)
            levels /= std::string(200, 'd');
        return levels;
    }();
    std::filesystem::create_directories("far" / deep);
    ASSERT_EQ(symlink(deep.c_str(), "far/link"), 0);
    std::filesystem::current_path("far" / deep);
    std::filesystem::create_directories(deep);
    ASSERT_EQ(symlink(deep.c_str(), "next"), 0);
    ASSERT_EQ(symlink((m_Scratch.GetPath() / "kept").c_str(), (deep / "kept").c_str()), 0);
    std::filesystem::current_path(m_Scratch.GetPath());
    const Platform::CFileIdentity keep[] = {IdentityOf("sub/other"), IdentityOf("kept")};

    for (const char* path : {"kept", "./kept", "sub/../kept", "sub\\..\\kept", "hard", "link", "sub/up/kept",
                             "far/link/next/kept"}) {
        EXPECT_EQ(Write(path, keep), EOutputResult::eRefused) << path;
        EXPECT_EQ(ReadWholeFile("kept"), "source") << path;
    }
    EXPECT_EQ(CountEntries(), 6);
    EXPECT_EQ(Write("sub/kept", keep), EOutputResult::eDone);
}

TEST_F(OutputFile, ASignalRemovesTheNewFileBeforeItEndsTheProcess)
{
    WriteWholeFile("out", "earlier");
    for (const int signal :
         {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM, SIGPWR, SIGSTKFLT, SIGRTMIN, SIGRTMAX}) {
        const int status = RunInChild([signal] {
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            g_AtFlush = [signal] { raise(signal); };
            Write("out");
            return 0;
        });
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << strsignal(signal) << ' ' << status;
        EXPECT_EQ(ReadWholeFile("out"), "earlier") << strsignal(signal);
        EXPECT_EQ(CountEntries(), 1) << strsignal(signal);
    }
}

// The limit on a file's size fails the write, rather than ending the process by its signal.
TEST_F(OutputFile, TheLimitOnAFilesSizeFailsTheWrite)
{
    WriteWholeFile("out", "earlier");
    const int status = RunInChild([] {
        const rlimit limit{4096, RLIM_INFINITY};
        return setrlimit(RLIMIT_FSIZE, &limit) == 0 && Write("out") == EOutputResult::eFailed &&
                       Write("new") == EOutputResult::eFailed
                   ? 0
                   : 1;
    });
    EXPECT_EQ(ExitCodeOf(status), 0);
    EXPECT_EQ(ReadWholeFile("out"), "earlier");
    EXPECT_EQ(CountEntries(), 1);
}

TEST_F(OutputFile, KeepsTheOwnerAndGroupOfAnotherUsersFile)
{
    SkipUnlessRoot();
    WriteWholeFile("theirs", "earlier");
    ASSERT_EQ(chown("theirs", kOtherUser, kOtherUser), 0);
    ASSERT_EQ(chmod("theirs", 0604), 0);
    const ino_t earlier = StatusOf("theirs").st_ino;
    ASSERT_EQ(Write("theirs"), EOutputResult::eDone);
    const struct stat status = StatusOf("theirs");
    EXPECT_NE(status.st_ino, earlier);
    EXPECT_EQ(status.st_uid, kOtherUser);
    EXPECT_EQ(status.st_gid, kOtherUser);
    EXPECT_EQ(status.st_mode & 07777, 0604u);
    EXPECT_EQ(ReadWholeFile("theirs"), kObject);
}

// A user who may write a file but not replace it writes it in place, as before: another user's file in a
// directory with the sticky bit, and a file in a directory that takes no new file.
TEST_F(OutputFile, WritesInPlaceWhereOnlyThatIsAllowed)
{
    SkipUnlessRoot();
    OpenToOthers();
    for (const auto& [directory, mode] : {std::pair{"shared", 01777}, std::pair{"closed", 0555}}) {
        const std::string path = std::string(directory) + "/out";
        WriteWholeFile(path, "earlier");
        ASSERT_EQ(chmod(path.c_str(), 0666), 0);
        ASSERT_EQ(chmod(directory, mode), 0);
        const ino_t earlier = StatusOf(path.c_str()).st_ino;

        EXPECT_EQ(AsOtherUser([&] { return Write(path) == EOutputResult::eDone ? 0 : 1; }), 0) << directory;
        EXPECT_EQ(ReadWholeFile(path), kObject) << directory;
        EXPECT_EQ(StatusOf(path.c_str()).st_ino, earlier) << directory;
        EXPECT_EQ(StatusOf(path.c_str()).st_uid, 0u) << directory;
        EXPECT_EQ(CountEntries(directory), 1) << directory;
    }
}

// In a directory that all may write, with the sticky bit, the system refuses some writes that a move would
// not meet, and only its own opening of the path may decide: with fs.protected_symlinks on, it follows no
// link of another user there, and with fs.protected_regular on, it opens no file of another user to create
// it.
TEST_F(OutputFile, InASharedDirectoryTheSystemDecidesWhatIsWritten)
{
    SkipUnlessRoot();
    WriteWholeFile("notes", "notes");
    WriteWholeFile("shared/theirs", "theirs");
    ASSERT_EQ(chmod("shared", 01777), 0);
    ASSERT_EQ(chown("shared/theirs", kOtherUser, kOtherUser), 0);
    ASSERT_EQ(chmod("shared/theirs", 0666), 0);
    ASSERT_EQ(symlink("../notes", "shared/link"), 0);
    ASSERT_EQ(lchown("shared/link", kOtherUser, kOtherUser), 0);

    for (const auto& [path, file] :
         {std::pair{"shared/link", "notes"}, std::pair{"shared/theirs", "shared/theirs"}}) {
        const std::string earlier = ReadWholeFile(file);
        const ino_t inode = StatusOf(file).st_ino;
        const int handle = open(path, O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        const bool systemOpens = handle != -1;
        if (systemOpens)
            close(handle);
        EXPECT_EQ(Write(path), systemOpens ? EOutputResult::eDone : EOutputResult::eFailed) << path;
        EXPECT_EQ(ReadWholeFile(file), systemOpens ? kObject : earlier) << path;
        EXPECT_EQ(StatusOf(file).st_ino, inode) << path;
    }
    EXPECT_TRUE(std::filesystem::is_symlink("shared/link"));
    EXPECT_EQ(StatusOf("shared/theirs").st_uid, kOtherUser);
    EXPECT_EQ(CountEntries("shared"), 2);
}

TEST_F(OutputFile, WritesInPlaceOverAFileThatIsMountedThere)
{
    SkipUnlessRoot();
    WriteWholeFile("volume", "earlier");
    WriteWholeFile("out", "");
    const int result = InMountNamespace([] {
        if (mount("volume", "out", nullptr, MS_BIND, nullptr) != 0)
            return kCannotTell;
        return Write("out") == EOutputResult::eDone && ReadWholeFile("volume") == kObject &&
                       CountEntries() == 2
                   ? 0
                   : 1;
    });
    if (result == kCannotTell)
        GTEST_SKIP() << "cannot mount";
    EXPECT_EQ(result, 0);
}

// Lack of room for a new file leads to a write in place, which fails, the earlier file as it was, where the
// room for the object cannot be reserved either.
TEST_F(OutputFile, LackOfRoomWritesInPlaceOnlyWhereTheRoomIsReserved)
{
    SkipUnlessRoot();
    ASSERT_EQ(mkdir("disk", 0755), 0);
    for (const bool inodes : {true, false}) {
        const int result = InMountNamespace([inodes] {
            if (mount("orvanc-test", "disk", "tmpfs", 0, inodes ? "nr_inodes=4" : "size=64k") != 0)
                return kCannotTell;
            WriteWholeFile("disk/out", "earlier");
            WriteWholeFile("disk/linked", "earlier");
            if (symlink("linked", "disk/link") != 0)
                return kCannotTell;
            int file = -1;
            if (inodes) {
                for (int i = 0;
                     (file = open(("disk/" + std::to_string(i)).c_str(), O_CREAT | O_CLOEXEC, 0600)) != -1;
                     ++i)
                    close(file);
            } else {
                file = open("disk/out", O_WRONLY | O_APPEND | O_CLOEXEC);
                while (write(file, kObject.data(), 512) > 0) {
                }
                close(file);
            }
            const std::string earlier = ReadWholeFile("disk/out");
            const ino_t inode = StatusOf("disk/out").st_ino;
            const int entries = CountEntries("disk");
            if (Write("disk/new") != EOutputResult::eFailed || CountEntries("disk") != entries)
                return 1;
            if (inodes) {
                // The object's room is there, but no inode for a new file.
                return Write("disk/out") == EOutputResult::eDone && ReadWholeFile("disk/out") == kObject &&
                               StatusOf("disk/out").st_ino == inode && CountEntries("disk") == entries
                           ? 0
                           : 2;
            }
            return Write("disk/out") == EOutputResult::eFailed &&
                           Write("disk/link") == EOutputResult::eFailed &&
                           ReadWholeFile("disk/out") == earlier &&
                           ReadWholeFile("disk/linked") == "earlier" && CountEntries("disk") == entries
                       ? 0
                       : 3;
        });
        if (result == kCannotTell)
            GTEST_SKIP() << "cannot mount";
        EXPECT_EQ(result, 0) << (inodes ? "no inode" : "no room");
    }
}

// Through a link, into a file with two names and into a directory that takes no new file, the object is
// written in place; the limit on a file's size then fails it before the earlier bytes change.
TEST_F(OutputFile, TheLimitOnAFilesSizeNeverCutsAWriteInPlace)
{
    SkipUnlessRoot();
    OpenToOthers();
    WriteWholeFile("target", "earlier");
    ASSERT_EQ(symlink("target", "link"), 0);
    WriteWholeFile("first", "earlier");
    ASSERT_EQ(link("first", "second"), 0);
    WriteWholeFile("closed/out", "earlier");
    for (const char* path : {"target", "first", "closed/out"})
        ASSERT_EQ(chmod(path, 0666), 0);
    ASSERT_EQ(chmod("closed", 0555), 0);
    ASSERT_EQ(chmod(m_Scratch.GetPath().c_str(), 0777), 0);

    for (const char* path : {"link", "second", "closed/out"}) {
        EXPECT_EQ(AsOtherUser([path] {
                      const rlimit limit{4096, RLIM_INFINITY};
                      return setrlimit(RLIMIT_FSIZE, &limit) == 0 && Write(path) == EOutputResult::eFailed
                                 ? 0
                                 : 1;
                  }),
                  0)
            << path;
        EXPECT_EQ(ReadWholeFile(path), "earlier") << path;
    }
    EXPECT_EQ(ReadWholeFile("target"), "earlier");
    EXPECT_EQ(ReadWholeFile("first"), "earlier");
    EXPECT_EQ(CountEntries(), 5);
}

// The access list, every other extended attribute and the attribute flags go with the object: a user whom the
// earlier file kept out stays out, and one whom the directory lets in by default is not let in.
TEST_F(OutputFile, AReplacedFileKeepsItsAttributesAndAccessList)
{
    SkipUnlessRoot();
    OpenToOthers();
    WriteWholeFile("listed", "earlier");
    ASSERT_EQ(chmod("listed", 0644), 0);
    const std::string keepOut = AccessList({{eUserObject, 6, kNoId},
                                            {eUser, 0, kOtherUser},
                                            {eGroupObject, 4, kNoId},
                                            {eMask, 4, kNoId},
                                            {eOther, 4, kNoId}});
    if (!SetAttribute("listed", "system.posix_acl_access", keepOut) ||
        !SetAttribute("listed", "user.tag", "keep"))
        GTEST_SKIP() << "no access lists or attributes here";
    ASSERT_EQ(mkdir("open", 0755), 0);
    const std::string letIn = AccessList({{eUserObject, 7, kNoId},
                                          {eUser, 6, kOtherUser},
                                          {eGroupObject, 5, kNoId},
                                          {eMask, 7, kNoId},
                                          {eOther, 5, kNoId}});
    ASSERT_TRUE(SetAttribute("open", "system.posix_acl_default", letIn));
    // Made there, it has the directory's list, which it gives up.
    WriteWholeFile("open/private", "earlier");
    removexattr("open/private", "system.posix_acl_access");
    ASSERT_EQ(chmod("open/private", 0600), 0);
    ASSERT_TRUE(AttributesOf("open/private").empty());
    int flags = FS_NODUMP_FL;
    const int file = open("listed", O_RDONLY | O_CLOEXEC);
    const bool hasFlags = ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    close(file);

    for (const char* path : {"listed", "open/private"}) {
        const auto attributes = AttributesOf(path);
        const struct stat earlier = StatusOf(path);
        ASSERT_EQ(Write(path), EOutputResult::eDone) << path;
        const struct stat status = StatusOf(path);
        EXPECT_NE(status.st_ino, earlier.st_ino) << path;
        EXPECT_EQ(status.st_mode, earlier.st_mode) << path;
        EXPECT_EQ(AttributesOf(path), attributes) << path;
        EXPECT_EQ(
            AsOtherUser([path] { return open(path, O_RDONLY | O_CLOEXEC) == -1 && errno == EACCES ? 0 : 1; }),
            0)
            << path;
    }
    if (hasFlags) {
        const int replaced = open("listed", O_RDONLY | O_CLOEXEC);
        flags = 0;
        EXPECT_EQ(ioctl(replaced, FS_IOC_GETFLAGS, &flags), 0);
        EXPECT_NE(flags & FS_NODUMP_FL, 0);
        close(replaced);
    }
    EXPECT_EQ(CountEntries(), 2);
}

// Another user may not set an attribute that the earlier file has, such as a capability, so the object is
// written in place instead.
TEST_F(OutputFile, WritesInPlaceWhereTheNewFileCannotBeMadeTheEarlierOne)
{
    SkipUnlessRoot();
    OpenToOthers();
    ASSERT_EQ(mkdir("theirs", 0755), 0);
    ASSERT_EQ(chown("theirs", kOtherUser, kOtherUser), 0);
    WriteWholeFile("theirs/out", "earlier");
    ASSERT_EQ(chown("theirs/out", kOtherUser, kOtherUser), 0);
    // Revision 2 of the format, with no capability in either set.
    const uint32_t capability[5] = {0x02000000, 0, 0, 0, 0};
    if (!SetAttribute("theirs/out", "security.capability",
                      std::string(reinterpret_cast<const char*>(capability), sizeof capability)))
        GTEST_SKIP() << "no capabilities here";
    const ino_t earlier = StatusOf("theirs/out").st_ino;
    EXPECT_EQ(AsOtherUser([] { return Write("theirs/out") == EOutputResult::eDone ? 0 : 1; }), 0);
    EXPECT_EQ(StatusOf("theirs/out").st_ino, earlier);
    EXPECT_EQ(ReadWholeFile("theirs/out"), kObject);
    EXPECT_EQ(CountEntries("theirs"), 1);
}

// A write clears the set-user and set-group bits of a file that a user who is not root writes, so the bits
// are set once the bytes are there.
TEST_F(OutputFile, AReplacedFileKeepsItsSetIdBitsForAUserWhoIsNotRoot)
{
    SkipUnlessRoot();
    OpenToOthers();
    ASSERT_EQ(mkdir("theirs", 0755), 0);
    ASSERT_EQ(chown("theirs", kOtherUser, kOtherUser), 0);
    for (const mode_t mode : {02754, 04755, 06750}) {
        WriteWholeFile("theirs/out", "earlier");
        ASSERT_EQ(chown("theirs/out", kOtherUser, kOtherUser), 0);
        ASSERT_EQ(chmod("theirs/out", mode), 0);
        const ino_t earlier = StatusOf("theirs/out").st_ino;
        EXPECT_EQ(AsOtherUser([] { return Write("theirs/out") == EOutputResult::eDone ? 0 : 1; }), 0);
        EXPECT_NE(StatusOf("theirs/out").st_ino, earlier) << std::oct << mode;
        EXPECT_EQ(StatusOf("theirs/out").st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(ReadWholeFile("theirs/out"), kObject);
    }
}

// Until it has the earlier file's owner, group and bits, the new file is open to its owner alone, though the
// object is in it already.
TEST_F(OutputFile, TheNewFileIsOpenToItsOwnerAloneUntilItIsTheEarlierOne)
{
    SkipUnlessRoot();
    WriteWholeFile("out", "earlier");
    ASSERT_EQ(chown("out", kOtherUser, kOtherUser), 0);
    ASSERT_EQ(chmod("out", 0640), 0);
    std::vector<mode_t> seen;
    g_AtOwnerChange = [&](int file) {
        struct stat status {};
        fstat(file, &status);
        seen.push_back(status.st_mode & 07777);
    };
    ASSERT_EQ(Write("out"), EOutputResult::eDone);
    g_AtOwnerChange = nullptr;
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0] & 077, 0u) << std::oct << seen[0];
    EXPECT_EQ(StatusOf("out").st_mode & 07777, 0640u);
}

// Where the move is refused, the object written in place is the one in memory, whatever the new file's name
// has come to lead to meanwhile.
TEST_F(OutputFile, NothingIsReadBackByName)
{
    SkipUnlessRoot();
    WriteWholeFile("volume", "earlier");
    WriteWholeFile("out", "");
    WriteWholeFile("secret", "secret");
    const int result = InMountNamespace([] {
        if (mount("volume", "out", nullptr, MS_BIND, nullptr) != 0)
            return kCannotTell;
        g_AtFlush = [] {
            for (const auto& entry : std::filesystem::directory_iterator(".")) {
                if (entry.path().filename().string().starts_with("out.incomplete-")) {
                    std::filesystem::remove(entry.path());
                    std::filesystem::create_symlink("secret", entry.path());
                }
            }
        };
        return Write("out") == EOutputResult::eDone && ReadWholeFile("volume") == kObject ? 0 : 1;
    });
    if (result == kCannotTell)
        GTEST_SKIP() << "cannot mount";
    EXPECT_EQ(result, 0);
}

// Two copies of a signal, as a command that signals a process and then its group sends them, and a burst of
// them: the first removes the new file, and the others wait until it is gone.
TEST_F(OutputFile, ABurstOfOneSignalLeavesNoNewFile)
{
    WriteWholeFile("out", "earlier");
    for (int round = 0; round < 100; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            g_AtFlush = [&] {
                const char byte = 1;
                [[maybe_unused]] const ssize_t done = write(ready[1], &byte, 1);
                for (;;)
                    pause();
            };
            Write("out");
            _exit(0);
        }
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        for (int i = 0; i < 50; ++i)
            kill(child, SIGINT);
        int status = 0;
        waitpid(child, &status, 0);
        close(ready[0]);
        close(ready[1]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
        ASSERT_EQ(CountEntries(), 1) << "round " << round;
    }
    EXPECT_EQ(ReadWholeFile("out"), "earlier");
}

// One write in place waits for another on the same file, by whatever name, so that the file holds one whole
// object.
TEST_F(OutputFile, AWriteInPlaceWaitsForAnotherOnTheSameFile)
{
    WriteWholeFile("first", "earlier");
    ASSERT_EQ(link("first", "second"), 0);
    const int held = open("first", O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    const pid_t child = fork();
    if (child == 0)
        _exit(Write("second") == EOutputResult::eDone ? 0 : 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, WNOHANG), 0);
    EXPECT_EQ(ReadWholeFile("first"), "earlier");
    flock(held, LOCK_UN);
    close(held);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(ExitCodeOf(status), 0);
    EXPECT_EQ(ReadWholeFile("first"), kObject);

    // Objects of two sizes, written at once many times: either is whole, never one with the other's tail.
    const std::string shorter(50'000, 's');
    for (int round = 0; round < 20; ++round) {
        const pid_t writers[] = {fork(), 0};
        if (writers[0] == 0)
            _exit(Write("first") == EOutputResult::eDone ? 0 : 1);
        ASSERT_EQ(Write("second", {}, shorter), EOutputResult::eDone);
        waitpid(writers[0], &status, 0);
        EXPECT_EQ(ExitCodeOf(status), 0);
        const std::string written = ReadWholeFile("first");
        ASSERT_TRUE(written == kObject || written == shorter) << "round " << round << ", " << written.size();
    }
}

// The messages go to standard output, and a file that holds them is no place for the object.
TEST_F(OutputFile, TheObjectNeverGoesIntoTheFileOfTheMessages)
{
    WriteWholeFile("messages", "messages");
    ASSERT_EQ(symlink("messages", "link"), 0);
    const int status = RunInChild([] {
        const int file = open("messages", O_WRONLY | O_APPEND | O_CLOEXEC);
        if (file == -1 || dup2(file, STDOUT_FILENO) == -1)
            return kCannotTell;
        return Write("link") == EOutputResult::eFailed ? 0 : 1;
    });
    EXPECT_EQ(ExitCodeOf(status), 0);
    EXPECT_EQ(ReadWholeFile("messages"), "messages");
}

// The directories that the path needs are made, and those made are removed when nothing is written, even
// after the new file was made. Only they are removed: not another directory that a link puts in their place.
TEST_F(OutputFile, RemovesTheDirectoriesItMadeAndNoOthers)
{
    EXPECT_EQ(Write("made/deeper/out"), EOutputResult::eDone);
    EXPECT_EQ(ReadWholeFile("made/deeper/out"), kObject);
    std::filesystem::remove_all("made");

    const int status = RunInChild([] {
        const rlimit limit{4096, RLIM_INFINITY};
        return setrlimit(RLIMIT_FSIZE, &limit) == 0 && Write("made/deeper/out") == EOutputResult::eFailed ? 0
                                                                                                          : 1;
    });
    EXPECT_EQ(ExitCodeOf(status), 0);
    EXPECT_EQ(CountEntries(), 0);

    {
        Platform::COutputFile file;
        ASSERT_EQ(file.Open("made/deeper/out", {}), EOutputResult::eDone);
        std::filesystem::rename("made", "moved");
        std::filesystem::create_directories("other/deeper");
        std::filesystem::create_directory_symlink("other", "made");
    }
    EXPECT_TRUE(std::filesystem::exists("other/deeper"));
    EXPECT_TRUE(std::filesystem::is_symlink("made"));
    EXPECT_TRUE(std::filesystem::is_empty("moved"));
}

// The state of an output belongs to the process, so a second one cannot live beside the first.
TEST_F(OutputFile, OneOutputLivesAtATime)
{
    {
        Platform::COutputFile first;
        ASSERT_EQ(first.Open("first", {}), EOutputResult::eDone);
        Platform::COutputFile second;
        EXPECT_EQ(second.Open("second", {}), EOutputResult::eFailed);
        EXPECT_FALSE(second.Write(std::span<const char>(kObject)));
        EXPECT_EQ(second.Commit(), EOutputResult::eFailed);
    }
    EXPECT_EQ(Write("second"), EOutputResult::eDone);
    EXPECT_EQ(CountEntries(), 1);
}

} // namespace

extern "C" {

decltype(fsync) __real_fsync;
decltype(fchown) __real_fchown;

int __wrap_fsync(int file)
{
    if (g_AtFlush)
        g_AtFlush();
    return __real_fsync(file);
}

int __wrap_fchown(int file, uid_t owner, gid_t group)
{
    if (g_AtOwnerChange)
        g_AtOwnerChange(file);
    return __real_fchown(file, owner, group);
}
}

#include "platform/output_file.h"

#include "support/files.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <csignal>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Platform::EOutputResult;

// The linker sends the flush of the new file through __wrap_fsync, which raises this signal first.
int g_nSignalAtFlush = 0;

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
EOutputResult Write(const std::string& path, std::span<const Platform::CFileIdentity> keep = {})
{
    Platform::COutputFile file;
    const EOutputResult opened = file.Open(path.c_str(), keep);
    if (opened != EOutputResult::eDone)
        return opened;
    const std::span<const char> object = kObject;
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

// The earlier file is neither opened nor written, so that a program that watches it sees it replaced, never
// changed.
TEST_F(OutputFile, AReplacedFileIsNeverOpened)
{
    WriteWholeFile("out", "earlier");
    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_NE(watcher, -1);
    ASSERT_NE(inotify_add_watch(watcher, "out", IN_OPEN | IN_MODIFY | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE), -1);
    ASSERT_EQ(Write("out"), EOutputResult::eDone);
    alignas(inotify_event) std::array<char, 4096> events{};
    const ssize_t size = read(watcher, events.data(), events.size());
    for (ssize_t offset = 0; offset < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events.data() + offset);
        EXPECT_EQ(event->mask & (IN_OPEN | IN_MODIFY | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE), 0u) << event->mask;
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
        "missing/x",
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
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM}) {
        const int status = RunInChild([signal] {
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            g_nSignalAtFlush = signal;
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

// A file system with no inode left, or no room for the bytes, fails the write and keeps the earlier file.
TEST_F(OutputFile, LackOfRoomFailsTheWriteAndKeepsTheEarlierFile)
{
    SkipUnlessRoot();
    ASSERT_EQ(mkdir("disk", 0755), 0);
    for (const bool inodes : {true, false}) {
        const int result = InMountNamespace([inodes] {
            if (mount("orvanc-test", "disk", "tmpfs", 0, inodes ? "nr_inodes=3" : "size=64k") != 0)
                return kCannotTell;
            WriteWholeFile("disk/out", "earlier");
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
            const int entries = CountEntries("disk");
            return Write("disk/out") == EOutputResult::eFailed &&
                           Write("disk/new") == EOutputResult::eFailed &&
                           ReadWholeFile("disk/out") == earlier && CountEntries("disk") == entries
                       ? 0
                       : 1;
        });
        if (result == kCannotTell)
            GTEST_SKIP() << "cannot mount";
        EXPECT_EQ(result, 0) << (inodes ? "no inode" : "no room");
    }
}

} // namespace

extern "C" {

decltype(fsync) __real_fsync;

int __wrap_fsync(int file)
{
    if (g_nSignalAtFlush != 0)
        raise(g_nSignalAtFlush);
    return __real_fsync(file);
}
}

/*
 * Runs the compiler as a separate process inside a scratch directory and checks its exit code, its
 * exact output and the files it leaves. The fixture writes a minimal source, and Run builds the
 * command line from an optional wrapper, the emulator, the program and the arguments. Relative
 * paths depend on the working directory, which some tests change before they run the compiler.
 * Many cases expect a refusal, and then also check that earlier files are unchanged and that no
 * new file or folder remains.
 */
#include "support/files.h"
#include "support/hex.h"
#include "support/process.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Arguments = std::vector<std::string>;

// The banner and the line of counts can each be switched off by an option, so the tests put the
// expected output together from these two pieces.
const std::string kBanner = "----------------- Orvan C Compiler v0.002 -----------------\nCompiling...\n";
const std::string kNoWarnings = "0 error(s), 0 warning(s)\n";

// The header of an object file, which is the first of its zlib streams.
std::string ReadHeader(const char* path)
{
    const std::string file = ReadWholeFile(path);
    // A header that inflates to more than 512 bytes does not fit and reads as unreadable. On
    // success size is replaced by the true length, and data after the end of the first stream is
    // ignored.
    uint8_t header[512];
    uLongf size = sizeof header;
    if (uncompress(header, &size, reinterpret_cast<const Bytef*>(file.data()), file.size()) != Z_OK)
        return "unreadable";
    return ToHex({header, size});
}

class ProgramTest : public testing::Test {
protected:
    // The members are initialised before this body runs, so the source lands in the scratch
    // directory.
    ProgramTest() { WriteWholeFile("s.oc", "tank \"12\" {}"); }

    // The last parameter is a wrapper that goes in front of the program, such as a shell that sets
    // a limit. The exit code is checked here without ending the test, so the caller still gets the
    // output to compare.
    std::string Run(const Arguments& arguments, int exitCode, Arguments command = {})
    {
        // The macro expands to a list of arguments that may be empty, hence the braces.
        const Arguments emulator{ORVANC_EMULATOR};
        command.insert(command.end(), emulator.begin(), emulator.end());
        command.push_back(m_strProgram);
        command.insert(command.end(), arguments.begin(), arguments.end());

        const CProcessResult result = RunProcess(command);
        EXPECT_EQ(result.m_nExitCode, exitCode) << testing::PrintToString(arguments);
        return result.m_strOutput;
    }

    // Members are initialised in this order, so the scratch directory is entered before m_strHere
    // records its path. Swapped, m_strHere would name the directory the tests were started from.
    CScratchDirectory m_Directory{};
    const std::string m_strHere = std::filesystem::current_path();
    // Not constant, because some tests run a copy of the program from another place.
    std::string m_strProgram = ORVANC_PROGRAM;
};

TEST_F(ProgramTest, OptionsChooseWhatIsPrinted)
{
    // The folders of the output do not exist yet, so the compiler has to create both of them.
    EXPECT_EQ(Run({"s.oc", "new/folder/s.oco"}, 0), kBanner + kNoWarnings);
    EXPECT_TRUE(std::filesystem::exists("new/folder/s.oco"));
    // Options are accepted in either case, and -d changes nothing in what is printed.
    EXPECT_EQ(Run({"-NoLogo", "-d", "s.oc", "s.oco"}, 0), kNoWarnings);
    EXPECT_EQ(Run({"-noresult", "s.oc", "s.oco"}, 0), kBanner);
}

TEST_F(ProgramTest, RefusesACommandLineThatMakesNoSense)
{
    // Options must come before the files, and -g takes the next argument whatever it is. With -g
    // s.oc s.oco the guid is therefore s.oc, and the message names s.oco as the file. When no file
    // is left, the message names orvanc. Text from the user is printed with control characters
    // escaped, and %s comes out unchanged. The last group of the short guid has ten digits where
    // the accepted ones have twelve.
    const std::pair<Arguments, std::string> cases[] = {
        {{}, "Invalid parameters"},
        {{"-nologo", "s.oc"}, "Invalid parameters"},
        {{"s.oc", "-nologo", "s.oco"}, "Invalid parameters"},
        {{"-x", "s.oc", "s.oco"}, "Invalid parameters"},
        {{"-g"}, "Invalid parameters"},
        {{"-g", "s.oc", "s.oco"}, "s.oco(0) : error C0000: Invalid guid s.oc"},
        {{"-g", "1-2-3-4455-66778899AA", "s.oc", "s.oco"},
         "s.oc(0) : error C0000: Invalid guid 1-2-3-4455-66778899AA"},
        {{"-g", "%s"}, "orvanc(0) : error C0000: Invalid guid %s"},
        {{"-g", "x", "\x1b[2J.oc", "s.oco"}, R"(\x1B[2J.oc(0) : error C0000: Invalid guid x)"},
        {{"-g", "bad\nguid", "s.oc", "s.oco"}, R"(s.oc(0) : error C0000: Invalid guid bad\nguid)"},
        {{"-g", "\x1b[31mred\\", "s.oc", "s.oco"}, R"(s.oc(0) : error C0000: Invalid guid \x1B[31mred\)"},
    };
    // No banner comes before these messages, since the command line is judged before anything is
    // compiled.
    for (const auto& [arguments, message] : cases)
        EXPECT_EQ(Run(arguments, 1), message + "\n");
    EXPECT_FALSE(std::filesystem::exists("s.oco"));
}

TEST_F(ProgramTest, HeaderHoldsTheNameTheClassAndTheGuid)
{
    // Text after the guid is ignored, and its digits may be in either case.
    Run({"-g", "01020304-0506-0708-090a-0B0C0D0E0F10 and more", "s.oc", "s.oco"}, 0);
    // Each byte takes three characters in this text, so 12 skips the first four bytes. The name
    // follows behind its length, then the class as four bytes. The first three groups of the guid
    // are stored with their lowest byte first, so 01020304 reads 04 03 02 01, and the last two as
    // they are written.
    EXPECT_EQ(ReadHeader("s.oco").substr(12),
              "02 31 32 02 00 00 00 04 03 02 01 06 05 08 07 09 0A 0B 0C 0D 0E 0F 10");
    // Groups that are too short are filled with zeros in front, so 1 is stored as 01 00 00 00.
    Run({"-G", "1-2-3-4455-66778899AABB", "s.oc", "s.oco"}, 0);
    EXPECT_EQ(ReadHeader("s.oco").substr(12),
              "02 31 32 02 00 00 00 01 00 00 00 02 00 03 00 44 55 66 77 88 99 AA BB");

    Run({"s.oc", "first.oco"}, 0);
    Run({"s.oc", "second.oco"}, 0);
    // Without -g the same source gives a different header each time, so two objects cannot be
    // compared byte by byte.
    EXPECT_NE(ReadHeader("first.oco"), ReadHeader("second.oco"));
}

TEST_F(ProgramTest, FailsWhenNoObjectFileIsWritten)
{
    // This object must outlive every failure below that names it as the output.
    WriteWholeFile("s.oco", "earlier");
    WriteWholeFile("bad.oc", "unit \"1\" {\ninclude \"sub/bad.oc\" }");
    WriteWholeFile("sub/bad.oc", "\n\nstate;");
    // The error is in the included file, so the message gives the path and line of that file and
    // not those of bad.oc.
    EXPECT_EQ(Run({"bad.oc", "s.oco"}, 1),
              kBanner + m_strHere + "/sub/bad.oc(3) : error C0000: Expected state name \n");
    EXPECT_EQ(Run({"-nologo", "-noresult", "none.oc", "s.oco"}, 1),
              m_strHere + "/none.oc(0) : error C0101: File not found 'none.oc'\n");
    // The name appears twice and is escaped both times. The line break inside it therefore cannot
    // split the message in two.
    EXPECT_EQ(Run({"-nologo", "-noresult", "\x1b[2J\n.oc", "s.oco"}, 1),
              m_strHere + R"(/\x1B[2J\n.oc(0) : error C0101: File not found '\x1B[2J\n.oc')"
                          "\n");
    // A backslash is a separator of folders, as in a source.
    WriteWholeFile("back\\slash.oc", "tank \"12\" {}");
    // The file exists under this exact name, yet the compiler looks for slash.oc in a folder named
    // back. The message still shows the name as it was typed.
    EXPECT_EQ(Run({"-nologo", "-noresult", "back\\slash.oc", "s.oco"}, 1),
              m_strHere + R"(/back\slash.oc(0) : error C0101: File not found 'back\slash.oc')"
                          "\n");
    EXPECT_EQ(ReadWholeFile("s.oco"), "earlier");

    // An existing folder cannot be replaced by an object. The line of counts is missing although
    // it was not switched off.
    EXPECT_EQ(Run({"-nologo", "s.oc", "sub"}, 1), "sub(0) : error C0101: Cannot write file 'sub'\n");
    // The directories made for an output that is not written go again.
    EXPECT_EQ(Run({"-nologo", "s.oc", "new/folder/"}, 1),
              "new/folder/(0) : error C0101: Cannot write file 'new/folder/'\n");
    EXPECT_FALSE(std::filesystem::exists("new"));
    std::filesystem::create_directory("sub/\t");
    EXPECT_EQ(Run({"-nologo", "s.oc", "sub/\t"}, 1), R"(sub/\t(0) : error C0101: Cannot write file 'sub/\t')"
                                                     "\n");
}

TEST_F(ProgramTest, RefusesToWriteOverASourceByAnyName)
{
    // The include makes lib.oc a source as well, so both files must be refused as the output.
    const std::string source = "unit \"1\" {\ninclude \"lib.oc\"\n}";
    WriteWholeFile("ok.oc", source);
    WriteWholeFile("lib.oc", "int i;");
    std::filesystem::create_symlink("ok.oc", "symbolic.oc");
    std::filesystem::create_hard_link("ok.oc", "hard.oc");
    std::filesystem::create_directories("deep/er");
    std::filesystem::create_symlink("deep/er", "down");
    // The system reads the target of a link, in which a backslash is part of a name.
    std::filesystem::create_symlink("ok.oc", "back\\slash");
    // Two links in a row: link leads to a link with a backslash in its name, which leads to ok.oc.
    // Taking that backslash for a separator would lose the way.
    std::filesystem::create_symlink("back\\slash", "link");
    // Shortening the paths as text would not catch all of these. In the entry that starts with
    // down, the link leads to deep/er, so the three steps up from deep/er/new end in the scratch
    // directory, where symbolic.oc is. Read as plain text, the same path would end one folder
    // higher. Other entries go through folders that do not exist, and the last one uses
    // backslashes.
    const std::string outputs[] = {
        "ok.oc",
        "lib.oc",
        "./ok.oc",
        "../" + std::filesystem::current_path().filename().string() + "/ok.oc",
        "symbolic.oc",
        "hard.oc",
        "new/../ok.oc",
        "a/b/../../lib.oc",
        m_strHere + "/zz/../ok.oc",
        "down/new/../../../symbolic.oc",
        "link",
        "new\\..\\ok.oc",
    };
    for (const std::string& output : outputs) {
        EXPECT_EQ(Run({"-nologo", "ok.oc", output}, 1),
                  output + "(0) : error C0101: Cannot write over a source file '" + output + "'\n");
    }
    // The contents prove that the refusal comes before the file is opened for writing, which would
    // have emptied it.
    EXPECT_EQ(ReadWholeFile("ok.oc"), source);
    EXPECT_EQ(ReadWholeFile("lib.oc"), "int i;");
    EXPECT_TRUE(std::filesystem::is_symlink("symbolic.oc"));
    // None of the folders that the outputs pass through may be left behind after the refusal.
    for (const char* folder : {"new", "a", "zz", "deep/er/new"})
        EXPECT_FALSE(std::filesystem::exists(folder)) << folder;
}

// The limit on the size of a file stops the write part of the way, and fails it whether or not the signal
// that it sends is ignored.
TEST_F(ProgramTest, AWriteThatFailsLeavesTheEarlierObject)
{
    // The generator has its default seed, so each run gets the same numbers. Random values
    // compress badly, which keeps the object larger than the limit set below.
    std::minstd_rand random;
    std::string statements;
    for (int i = 0; i < 3000; ++i)
        statements += "i = " + std::to_string(random()) + ";\n";
    WriteWholeFile("big.oc", "unit \"1\" {\nint i;\nfunction void F() {\n" + statements + "}\n}");
    WriteWholeFile("big.oco", "earlier");
    // Not the mode a new file usually gets, so the last check can tell whether it was kept.
    ASSERT_EQ(chmod("big.oco", 0640), 0);
    const Arguments compile = {"-nologo", "big.oc", "big.oco"};

    // The first round ignores the signal, so the write itself reports the error. In the second the
    // signal keeps its default action, which would end the process before it could print the
    // message expected here.
    for (const std::string signal : {"trap '' XFSZ; ", ""}) {
        // The shell sets the limit and then replaces itself with the compiler, which inherits it.
        // The final sh fills $0, so that $@ starts at the program.
        EXPECT_EQ(Run(compile, 1, {"sh", "-c", "ulimit -f 8; " + signal + "exec \"$@\"", "sh"}),
                  "big.oco(0) : error C0101: Cannot write file 'big.oco'\n");
        EXPECT_EQ(ReadWholeFile("big.oco"), "earlier");
        // The three entries are s.oc, big.oc and big.oco. A fourth would be a partly written file
        // left behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 3);
    }

    // The same command succeeds without the limit, which shows that the limit caused the failures
    // above.
    EXPECT_EQ(Run(compile, 0), kNoWarnings);
    EXPECT_NE(ReadHeader("big.oco"), "unreadable");
    // The object is replaced but keeps the mode 0640 of the earlier one.
    EXPECT_EQ(std::filesystem::status("big.oco").permissions(), std::filesystem::perms::owner_read |
                                                                    std::filesystem::perms::owner_write |
                                                                    std::filesystem::perms::group_read);
}

// Written there, the object would be mixed with the messages.
TEST_F(ProgramTest, TheObjectNeverGoesIntoTheFileOfTheMessages)
{
    // The shell sends the standard output to a file, so Run itself gets nothing back. The name
    // /dev/stdout then leads to that same file.
    EXPECT_EQ(Run({"s.oc", "/dev/stdout"}, 1, {"sh", "-c", "exec \"$@\" > messages", "sh"}), "");
    EXPECT_EQ(ReadWholeFile("messages"),
              kBanner + "/dev/stdout(0) : error C0101: Cannot write file '/dev/stdout'\n");
}

TEST_F(ProgramTest, AnObjectReachedThroughALinkIsWrittenWhereTheLinkLeads)
{
    // The folder behind the link does not exist yet. Unlike the folders named in an output, it is
    // not created, so the first compile fails.
    std::filesystem::create_symlink("real/s.oco", "link.oco");
    EXPECT_EQ(Run({"-nologo", "s.oc", "link.oco"}, 1),
              "link.oco(0) : error C0101: Cannot write file 'link.oco'\n");
    std::filesystem::create_directory("real");
    EXPECT_EQ(Run({"-nologo", "s.oc", "link.oco"}, 0), kNoWarnings);
    // The first successful run creates the object and this one replaces it. Both must go through
    // the link, which is still a link afterwards.
    EXPECT_EQ(Run({"-nologo", "s.oc", "link.oco"}, 0), kNoWarnings);
    EXPECT_TRUE(std::filesystem::is_symlink("link.oco"));
    EXPECT_NE(ReadHeader("real/s.oco"), "unreadable");
    // Just the object is in the folder, with no temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("real"), {}), 1);
    // A new object gets what creating any file gets.
    EXPECT_EQ(std::filesystem::status("real/s.oco").permissions(),
              std::filesystem::status("s.oc").permissions());
}

// The system can no longer name such a directory, but it still reaches files from it.
TEST_F(ProgramTest, KeepsItsSourceInAWorkingDirectoryBeyondTheLimitOfAPath)
{
    // Read before the directory changes, because the name is relative.
    const std::string source = ReadWholeFile("s.oc");
    // Each level adds 201 characters, so 25 levels make more than 5000, beyond the 4096 that Linux
    // allows for a path. Going down one level at a time keeps each single name short enough.
    for (int i = 0; i < 25; ++i) {
        std::filesystem::create_directory(std::string(200, 'd'));
        std::filesystem::current_path(std::string(200, 'd'));
    }
    std::ofstream("s.oc") << source;

    // The source must be recognised although its full path cannot be used to compare it with the
    // output.
    for (const std::string output : {"s.oc", "./s.oc", "new/../s.oc"}) {
        EXPECT_EQ(Run({"-nologo", "s.oc", output}, 1),
                  output + "(0) : error C0101: Cannot write over a source file '" + output + "'\n");
    }
    EXPECT_EQ(ReadWholeFile("s.oc"), source);
    EXPECT_FALSE(std::filesystem::exists("new"));
}

TEST_F(ProgramTest, FindsAnAbsoluteSourceAndItsIncludesInTheWorkingDirectory)
{
    // The included s.oc is in the working directory and not beside main.oc, so the search must not
    // stop at the folder of the including file.
    WriteWholeFile("sub/main.oc", "include \"s.oc\"");
    EXPECT_EQ(Run({"-nologo", m_strHere + "/sub/main.oc", "s.oco"}, 0), kNoWarnings);
}

// On a shared machine a folder above the working directory may be closed to the user, who still reaches the
// files in it by their own names. Messages give the full paths all the same, and the compile knows what it
// read. Root may search any folder, so the compiler runs as another user.
TEST_F(ProgramTest, ReadsItsFilesWhereAFolderAboveMayNotBeSearched)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root, to run the compiler as another user";
    const Arguments asOtherUser = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    // A trial run with a harmless program tells a system where setpriv does not work from a real
    // failure of the compiler.
    Arguments probe = asOtherUser;
    probe.push_back("true");
    if (RunProcess(probe).m_nExitCode != 0)
        GTEST_SKIP() << "setpriv cannot run a program as another user here";
    // The other user must be able to pass through the scratch directory to reach the program.
    ASSERT_EQ(chmod(".", 0755), 0);
    std::filesystem::create_directory("bin");
    // The program is copied here because the folder it was built in may be closed to the other
    // user.
    std::filesystem::copy_file(m_strProgram, "bin/orvanc");
    m_strProgram = m_strHere + "/bin/orvanc";
    WriteWholeFile("a/b/s.oc", "unit \"1\" {\ninclude \"lib.inc\"\n}");
    WriteWholeFile("a/b/lib.inc", "int i;\n");
    WriteWholeFile("a/b/bad.oc", "unit \"1\" {\ninclude \"bad.inc\"\n}");
    WriteWholeFile("a/b/bad.inc", "\nint;\n");
    // The user's own, so that only the compile keeps it from writing over what it read.
    for (const auto& entry : std::filesystem::directory_iterator("a/b"))
        ASSERT_EQ(chown(entry.path().c_str(), 65534, 65534), 0);
    // The folder changes owner too, since creating s.oco needs the right to write in it.
    ASSERT_EQ(chown("a/b", 65534, 65534), 0);
    // The working directory has to be entered first, because the next line closes its parent
    // through the name "..". From then on the other user reaches the files by relative names but
    // not by their full paths.
    std::filesystem::current_path("a/b");
    ASSERT_EQ(chmod("..", 0), 0);

    const std::string here = m_strHere + "/a/b/";
    // The messages hold full paths that the compiler cannot open itself. The last case shows that
    // it still recognises an included file as something it has read.
    const std::pair<Arguments, std::string> cases[] = {
        {{"s.oc", "s.oco"}, kNoWarnings},
        {{"-noresult", "bad.oc", "s.oco"}, here + "bad.inc(2) : error C0000: Expected variable name \n"},
        {{"-noresult", "none.oc", "s.oco"}, here + "none.oc(0) : error C0101: File not found 'none.oc'\n"},
        {{"s.oc", "lib.inc"}, "lib.inc(0) : error C0101: Cannot write over a source file 'lib.inc'\n"},
    };
    for (const auto& [arguments, messages] : cases) {
        Arguments command = arguments;
        command.insert(command.begin(), "-nologo");
        // The case that prints the line of counts is the one that succeeds, so the expected exit
        // code follows from the expected text.
        EXPECT_EQ(Run(command, messages == kNoWarnings ? 0 : 1, asOtherUser), messages);
    }
    EXPECT_NE(ReadHeader("s.oco"), "unreadable");
    EXPECT_EQ(ReadWholeFile("lib.inc"), "int i;\n");
}

// A backslash is a separator of folders, so a path that starts with one starts at the root: on the command
// line, in an include and in the name of #line alike. Messages name an include as it was written.
TEST_F(ProgramTest, APathThatStartsWithABackslashStartsAtTheRoot)
{
    // The same directory is needed in two spellings: with single backslashes for the command line
    // and the messages, and with doubled ones for string literals in a source.
    std::string here = m_strHere;
    std::ranges::replace(here, '/', '\\');
    std::string quoted = here;
    // Inserts a second backslash at each one found, then steps over both, so that the new one is
    // not doubled again. \a\b becomes \\a\\b.
    for (size_t next = 0; (next = quoted.find('\\', next)) != quoted.npos; next += 2)
        quoted.insert(next, 1, '\\');
    WriteWholeFile("sub/part.inc", "int i;\n");
    WriteWholeFile("sub/bad.inc", "\nint;\n");
    WriteWholeFile("main.oc", "unit \"1\" {\ninclude \"" + quoted + "\\\\sub\\\\part.inc\"\n}");
    WriteWholeFile("bad.oc", "unit \"1\" {\ninclude \"" + quoted + "\\\\sub\\\\bad.inc\"\n}");
    // This path starts at the root of the system, so it is not found although sub/part.inc exists
    // in the working directory.
    WriteWholeFile("here.oc", "unit \"1\" {\ninclude \"\\\\sub\\\\part.inc\"\n}");
    WriteWholeFile("line.oc", "unit \"1\" {\n#line 7 \"\\\\made\\\\x.oc\"\nint;\n}");

    // An include keeps its backslashes in a message, while the name given by #line comes out with
    // forward slashes.
    const std::pair<std::string, std::string> cases[] = {
        {"main.oc", kNoWarnings},
        {here + "\\main.oc", kNoWarnings},
        {"bad.oc", here + "\\sub\\bad.inc(2) : error C0000: Expected variable name \n"},
        {"here.oc", m_strHere + R"(/here.oc(2) : error C0101: File not found '\sub\part.inc')"
                                "\n"},
        {"line.oc", "/made/x.oc(7) : error C0000: Expected variable name \n"},
    };
    for (const auto& [source, messages] : cases)
        EXPECT_EQ(Run({"-nologo", source, "s.oco"}, messages == kNoWarnings ? 0 : 1), messages) << source;
}

TEST_F(ProgramTest, ReadsTheTranslationFilesBesideTheExecutable)
{
    WriteWholeFile("bin/language.lan",
                   FromHex("4C 41 4E 00 01 00 00 00 01 00 00 00 01 00 00 00 61 01 00 00 00 7A"));
    // The second entry is refused, and reading ends there. The entry c on the third line is
    // therefore unknown and causes the warning expected below, while b is known.
    WriteWholeFile("bin/OrvanCEx.idx", "b\r\nA\r\nc\r\n");
    // This file knows c. If the compiler read it from the working directory, the warning about c
    // would not appear.
    WriteWholeFile("OrvanCEx.idx", "c\n");
    std::filesystem::copy_file(m_strProgram, "bin/orvanc");
    m_strProgram = "bin/orvanc";
    WriteWholeFile("s.oc", R"(unit "a" { state S { Trace("b"); Trace("c"); } })");

    // The later of two opposite options wins, so the warnings are on. The bad index file is
    // reported but does not fail the compile or enter its counts.
    EXPECT_EQ(Run({"-w-", "-w+", "s.oc", "s.oco"}, 0),
              kBanner + m_strHere + "/bin/OrvanCEx.idx(2) : error C0000: 'A' already exists\n" + m_strHere +
                  "/s.oc(1) : warning C0101: Unknown string to translate 'c'\n0 error(s), 1 warning(s)\n");
    // Switching the warnings off also silences the message about the index file.
    EXPECT_EQ(Run({"-W-", "s.oc", "s.oco"}, 0), kBanner + kNoWarnings);

    // What the compile read, it does not write over.
    for (const std::string file : {"bin/language.lan", "bin/OrvanCEx.idx"}) {
        const std::string earlier = ReadWholeFile(file);
        EXPECT_EQ(Run({"-nologo", "-noresult", "s.oc", file}, 1),
                  m_strHere + "/bin/OrvanCEx.idx(2) : error C0000: 'A' already exists\n" + m_strHere +
                      "/s.oc(1) : warning C0101: Unknown string to translate 'c'\n" + file +
                      "(0) : error C0101: Cannot write over a source file '" + file + "'\n");
        EXPECT_EQ(ReadWholeFile(file), earlier);
    }
}

// Beyond the limit of a path, the system cannot name the folder of the executable, and the translation files
// in the current directory are no stand-in for its own.
TEST_F(ProgramTest, ReadsNoTranslationFileWhereTheFolderOfTheExecutableHasNoName)
{
    // An emulator passes its own idea of the program's path, so the situation cannot be set up
    // there.
    if (!Arguments{ORVANC_EMULATOR}.empty())
        GTEST_SKIP() << "the emulator names the executable itself";
    // Creates the given number of nested folders below the working directory and returns their
    // relative path, which a further call can extend.
    const auto descend = [](int levels) {
        std::filesystem::path path;
        for (int i = 0; i < levels; ++i)
            path /= std::string(200, 'd');
        std::filesystem::create_directories(path);
        return path;
    };
    // Eleven levels make about 2200 characters, which is still within the limit, and twice that is
    // beyond it. The working directory can therefore be named while the full path of the folder of
    // the program cannot.
    std::filesystem::current_path(descend(11));
    const std::filesystem::path bin = descend(11);
    std::filesystem::copy_file(m_strProgram, bin / "orvanc");
    m_strProgram = (bin / "orvanc").string();
    // A decoy that knows a. The warning below shows that it was not read.
    WriteWholeFile("OrvanCEx.idx", "a\n");
    WriteWholeFile("s.oc", R"(unit "a" {})");
    EXPECT_EQ(Run({"-nologo", "s.oc", "s.oco"}, 0),
              std::filesystem::current_path().string() +
                  "/s.oc(1) : warning C0101: Unknown string to translate 'a'\n0 error(s), 1 warning(s)\n");
}

TEST_F(ProgramTest, DumpsItsTimersOnlyWhenAskedForDebugOutput)
{
    // The redirections work from left to right: errors go to where the output went, and then the
    // output is thrown away. What Run returns is thus the error stream alone.
    const auto getErrorOutput = [this](const std::string& environment) {
        return Run({"s.oc", "s.oco"}, 0,
                   {"sh", "-c", "env " + environment + " \"$@\" 2>&1 >/dev/null", "sh"});
    };
    // The variable is removed explicitly, so that a value set in the environment of the tests does
    // not matter.
    EXPECT_EQ(getErrorOutput("-u ORVANC_DEBUG_OUTPUT"), "");

    const std::string dump = getErrorOutput("ORVANC_DEBUG_OUTPUT=1");
    // The times differ from run to run, so just the beginning and the end of the dump are
    // compared.
    EXPECT_NE(dump.find("Timers dump: \nSystem "), dump.npos) << dump;
    EXPECT_TRUE(dump.ends_with("[ms]\n...OK\n")) << dump;
}

} // namespace

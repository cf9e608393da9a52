// Runs every .oc file under this folder against the expectations in its comments:
//
//     // error: MESSAGE     the compile fails on this line
//     // run: STEP          what the game does next (see Play); without any, it sends Initialize
//     // expect: A; B       the next entries of the log: traced values, and other native calls
//
// Scripts are compiled everywhere, but run only where the processor can execute them.

#include "support/compile.h"
#include "support/files.h"
#include "support/process.h"
#include "support/text.h"

#ifdef __i386__
#include "support/game/play.h"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const fs::path kScriptFolder = ORVANC_SCRIPT_FOLDER;

struct CExpectations {
    std::string m_strError{}; // the whole line that the compiler prints
    std::vector<std::string> m_aSteps{};
    std::vector<std::string> m_aLog{};
};

CExpectations ReadExpectations(const fs::path& script)
{
    CExpectations expected;
    std::istringstream source(ReadWholeFile(script));
    std::string line;
    for (int number = 1; std::getline(source, line); ++number) {
        if (const std::string error = FindComment(line, "error"); !error.empty())
            expected.m_strError =
                script.string() + '(' + std::to_string(number) + ") : error C0000: " + error + " \n";
        if (const std::string step = FindComment(line, "run"); !step.empty())
            expected.m_aSteps.push_back(step);
        for (const std::string& entry : Split(FindComment(line, "expect"), ';'))
            expected.m_aLog.push_back(entry.substr(entry.find_first_not_of(' ')));
    }
    return expected;
}

void ExpectRun([[maybe_unused]] const std::string& objectFile, const CExpectations& expected)
{
    EXPECT_FALSE(expected.m_aSteps.empty() && expected.m_aLog.empty()) << "the script expects nothing";
#ifdef __i386__
    const CPlayResult result =
        expected.m_aSteps.empty() ? Play(objectFile) : Play(objectFile, expected.m_aSteps);
    EXPECT_EQ(result.m_aLog, expected.m_aLog);
    EXPECT_EQ(result.m_strFaults, "");
#endif
}

std::vector<fs::path> FindScripts(const fs::path& folder)
{
    std::vector<fs::path> scripts;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".oc")
            scripts.push_back(entry.path());
    }
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

std::string NameTest(const testing::TestParamInfo<fs::path>& info)
{
    return info.param.parent_path().filename().string() + '_' + info.param.stem().string();
}

using Script = testing::TestWithParam<fs::path>;

TEST_P(Script, DoesWhatItsCommentsSay)
{
    const CExpectations expected = ReadExpectations(GetParam());
    const CScratchDirectory directory;
    const CCompileResult result = CompileFile(GetParam(), "script.oco");
    ASSERT_EQ(result.m_strMessages, expected.m_strError);
    ASSERT_EQ(fs::exists("script.oco"), expected.m_strError.empty());
    if (result.m_bSucceeded)
        ExpectRun("script.oco", expected);
}

INSTANTIATE_TEST_SUITE_P(Scripts, Script, testing::ValuesIn(FindScripts(kScriptFolder)), NameTest);

using ScriptOfAKind = Script;

TEST_P(ScriptOfAKind, CompilesAlikeThroughTheCommandLine)
{
    const CScratchDirectory directory;
    std::vector<std::string> command{ORVANC_EMULATOR};
    command.insert(command.end(),
                   {ORVANC_PROGRAM, "-w-", "-g", "1-2-3-0000-000000000000", GetParam(), "a.oco"});
    ASSERT_EQ(RunProcess(command).m_nExitCode, 0);
    ExpectRun("a.oco", ReadExpectations(GetParam()));

    ASSERT_TRUE(CompileFile(GetParam(), "b.oco", {1, 2, 3}).m_bSucceeded);
    EXPECT_EQ(ReadWholeFile("a.oco"), ReadWholeFile("b.oco"));
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptOfAKind, testing::ValuesIn(FindScripts(kScriptFolder / "kinds")),
                         NameTest);

} // namespace

// Compiles and runs random scripts, and holds what they do against their twins in C, compiled by gcc.
// ORVANC_TWINS_COUNT and ORVANC_TWINS_FIRST choose other seeds than the usual few (see `./dev twins`).

#include "differential/code.h"
#include "differential/program.h"
#include "support/compile.h"
#include "support/files.h"
#include "support/process.h"
#include "support/text.h"

#ifdef __i386__
#include "support/game/play.h"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <utility>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace Twins;

constexpr uint32_t kUsualCount = 60;
constexpr uint32_t kBatchSize = 100;
constexpr int kSecondsPerScript = 120;

uint32_t GetSetting(const char* name, uint32_t usual)
{
    const char* text = std::getenv(name);
    return text && *text ? std::stoul(text) : usual;
}

// Builds a source as twins are built, and runs it.
CProcessResult BuildAndRun(const std::string& source)
{
    WriteWholeFile("twins.c", source);
    const CProcessResult built = RunProcess({"gcc", "-w", "twins.c", "-o", "twins"});
    return built.m_nExitCode == 0 ? RunProcess({"./twins"}) : built;
}

#ifdef __i386__

// What each twin printed; fewer than there are programs if something went wrong.
std::vector<std::string> RunTwins(std::span<const CProgram> programs)
{
    const CProcessResult result = BuildAndRun(JoinTwins(programs));
    return result.m_nExitCode == 0 ? Split(result.m_strOutput, kEndMark) : std::vector<std::string>();
}

std::string FindDifferences(const std::string& objectFile, const std::string& twinOutput)
{
    std::vector<std::string> steps;
    std::vector<std::string> log;
    for (const std::string& line : Split(twinOutput, '\n')) {
        if (line.front() == kStepMark)
            steps.push_back(line.substr(1));
        else
            log.push_back(line);
    }

    const CPlayResult played = Play(objectFile, steps);
    if (played.m_aLog == log)
        return played.m_strFaults;
    const auto [script, twin] = std::ranges::mismatch(played.m_aLog, log);
    return "entry " + std::to_string(twin - log.begin() + 1) + " of the log is " +
           (script != played.m_aLog.end() ? *script : "missing") + ", but the twin's is " +
           (twin != log.end() ? *twin : "missing") + '\n' + played.m_strFaults;
}

#else

// Where scripts cannot run, they only have to compile.
std::vector<std::string> RunTwins(std::span<const CProgram> programs)
{
    return std::vector<std::string>(programs.size());
}

std::string FindDifferences(const std::string&, const std::string&)
{
    return "";
}

#endif

// Stops at the first script that is wrong. The files "seed" and "faults" tell how far it got and what it
// found.
bool CheckScripts(std::span<const CProgram> programs, std::span<const std::string> twinOutputs)
{
    for (size_t i = 0; i < programs.size(); ++i) {
        alarm(kSecondsPerScript);
        WriteWholeFile("seed", std::to_string(programs[i].m_nSeed));
        WriteWholeFile("script.oc", programs[i].m_strScript);
        const CCompileResult compiled = CompileFile("script.oc", "script.oco");
        const std::string faults =
            compiled.m_bSucceeded ? FindDifferences("script.oco", twinOutputs[i]) : compiled.m_strMessages;
        if (!compiled.m_bSucceeded || !faults.empty()) {
            WriteWholeFile("faults", faults);
            return false;
        }
    }
    return true;
}

// Wrong code may well crash or hang, and its seed must be reported all the same.
bool CheckScriptsInChild(std::span<const CProgram> programs, std::span<const std::string> twinOutputs)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
        std::exit(CheckScripts(programs, twinOutputs) ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

std::string DescribeFailure()
{
    const std::string seed = ReadWholeFile("seed");
    const std::string faults = ReadWholeFile("faults");
    const CProgram program = MakeProgram(std::stoul(seed));
    return program.m_strScript + '\n' + JoinTwins({&program, 1}) + "\nSeed " + seed +
           " failed: " + (faults.empty() ? "the process crashed or hung" : faults);
}

// Scripts wrap round where numbers overflow. Twins must do the same without leaving gcc free to rewrite them
// into code that traps: with -fwrapv, gcc 12 made n / ~(n & 15) of the first case, which divides by -1 when n
// is -2147483648.
TEST(Twins, WrapRoundAsScriptsDo)
{
    const CCode n = "n";
    const std::pair<CCode, int> kCases[] = {
        {Binary("0", "-", Binary(n, "/", Binary(Binary(n, "&", "15"), "+", "1"))), INT32_MIN},
        {Binary(n, "+", n), 0},
        {Binary(n, "-", "1"), INT32_MAX},
        {Binary(n, "*", "3"), INT32_MIN},
        {Prefix("-", n), INT32_MIN},
        {Prefix("--", n), INT32_MAX},
        {Binary(n, "<<", "1"), 0},
        {Binary(n, ">>", "33"), 0x40000000},
    };
    const CScratchDirectory directory;

    std::string source = TwinPrelude() + "int main()\n{\n    int n;\n";
    std::string expected;
    for (const auto& [expression, value] : kCases) {
        source += "    n = (int)0x80000000;\n    Trace(" + expression.m_strTwin + ");\n";
        expected += std::to_string(value) + '\n';
    }
    const CProcessResult result = BuildAndRun(source + "}\n");
    EXPECT_EQ(result.m_nExitCode, 0);
    EXPECT_EQ(result.m_strOutput, expected);
}

TEST(RandomScripts, DoWhatTheirTwinsDo)
{
    const uint32_t first = GetSetting("ORVANC_TWINS_FIRST", 1);
    const uint32_t count = GetSetting("ORVANC_TWINS_COUNT", kUsualCount);
    const CScratchDirectory directory;

    for (uint32_t done = 0; done < count;) {
        std::vector<CProgram> batch;
        while (batch.size() < kBatchSize && done < count)
            batch.push_back(MakeProgram(first + done++));

        const std::vector<std::string> outputs = RunTwins(batch);
        ASSERT_EQ(outputs.size(), batch.size())
            << "a twin failed, from seed " << batch.front().m_nSeed << " on";
        ASSERT_TRUE(CheckScriptsInChild(batch, outputs)) << DescribeFailure();
        std::cout << "Seeds " << first << " to " << batch.back().m_nSeed << " are right." << std::endl;
    }
}

} // namespace

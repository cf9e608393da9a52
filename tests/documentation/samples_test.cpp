// Checks the Orvan C samples of the documents. The opening fence tells what a sample is: "c" a whole script,
// "c members" the body of a tank, and "c statements" the body of its Initialize command.
//
//     // error: MESSAGE    the sample compiles without this line, and fails on it
//     // traces: A B       what the line traces when Initialize is sent

#include "support/compile.h"
#include "support/files.h"
#include "support/text.h"

#ifdef __i386__
#include "support/game/play.h"
#endif

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

using Lines = std::vector<std::string>;

// What goes before and after a sample to make it a whole script.
const std::map<std::string, std::pair<std::string, std::string>> kFrames = {
    {"```c", {"", ""}},
    {"```c members", {"tank \"Sample\" {", "}"}},
    {"```c statements", {"tank \"Sample\" { command Initialize() {", "return 0; } }"}},
};

std::vector<Lines> ReadSamples(const std::string& document)
{
    std::vector<Lines> samples;
    const std::string* closing = nullptr;
    for (const std::string& line : Split(ReadWholeFile(ORVANC_ROOT_FOLDER "/" + document), '\n')) {
        if (const auto frame = kFrames.find(line); frame != kFrames.end()) {
            samples.push_back({frame->second.first});
            closing = &frame->second.second;
        } else if (closing) {
            samples.back().push_back(line == "```" ? *std::exchange(closing, nullptr) : line);
        }
    }
    return samples;
}

// The script without its erroneous lines, except for the one that is to be kept.
std::string MakeSource(const Lines& sample, const std::string* kept = nullptr)
{
    std::string source;
    for (const std::string& line : sample)
        source += (&line == kept || FindComment(line, "error").empty() ? line : "") + '\n';
    return source;
}

void ExpectErrors(const Lines& sample)
{
    for (size_t i = 0; i < sample.size(); ++i) {
        const std::string error = FindComment(sample[i], "error");
        if (error.empty())
            continue;
        const std::string messages = CCompiledSource(MakeSource(sample, &sample[i])).GetMessages();
        EXPECT_TRUE(messages.ends_with('(' + std::to_string(i + 1) + ") : error C0000: " + error + " \n"))
            << sample[i] << " gives " << messages;
    }
}

void ExpectTraces([[maybe_unused]] const Lines& sample, [[maybe_unused]] const std::string& objectFile)
{
#ifdef __i386__
    std::string traces;
    for (const std::string& line : sample)
        traces += FindComment(line, "traces") + ' ';
    const Lines expected = Split(traces, ' ');
    if (expected.empty())
        return;

    CPlayResult result = Play(objectFile);
    std::erase_if(result.m_aLog, [](const std::string& entry) { return entry.ends_with(')'); });
    EXPECT_EQ(result.m_aLog, expected);
    EXPECT_EQ(result.m_strFaults, "");
#endif
}

TEST(Samples, DoWhatTheirCommentsSay)
{
    for (const char* document : {"README.md", "docs/language.md"}) {
        const std::vector<Lines> samples = ReadSamples(document);
        EXPECT_FALSE(samples.empty()) << document;
        for (const Lines& sample : samples) {
            const std::string source = MakeSource(sample);
            SCOPED_TRACE(source);
            ExpectErrors(sample);

            const CCompiledSource compiled(source);
            EXPECT_EQ(compiled.GetMessages(), "");
            ExpectTraces(sample, compiled.GetObjectFile());
        }
    }
}

} // namespace

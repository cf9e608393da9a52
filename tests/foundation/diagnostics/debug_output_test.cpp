/*
 * Checks that debug and trace output keeps texts of 5000 characters whole, when the trace file is
 * emptied, and where a bounded append stops. The trace file lies in a scratch directory and is
 * named after the host.
 */
#include "foundation/diagnostics/debug_output.h"

#include "foundation/diagnostics/debug_capture.h"
#include "platform/identity.h"
#include "support/files.h"

#include <gtest/gtest.h>

namespace {

const std::string kLongText(5000, 'x');

void PrintThroughList(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    DebugPrintfV(format, args);
    va_end(args);
}

TEST(DebugOutput, LongTextsArriveWhole)
{
    EXPECT_EQ(CaptureDebugOutput([] { DebugPrintf("%s%d", kLongText.c_str(), 1); }), kLongText + '1');
    EXPECT_EQ(CaptureDebugOutput([] { PrintThroughList("%s%d", kLongText.c_str(), 2); }), kLongText + '2');

    // The target is also an argument, so its old text must stay readable until the new one is
    // formatted.
    CStr text = kLongText.c_str();
    EXPECT_EQ(FormatString(text, "<%s>", text).GetView(), '<' + kLongText + '>');
}

TEST(DebugOutput, TheTraceFileIsEmptiedOnceItCanBeOpened)
{
    const CScratchDirectory scratch;
    const std::string name = Platform::GetHostName() + "-Trace.txt";
    // A directory of that name makes opening the file fail.
    std::filesystem::create_directory(name);
    EXPECT_EQ(TraceLog("lost"), 0);
    std::filesystem::remove(name);

    WriteWholeFile(name, "an earlier run");
    TraceLog("%d%%s ", 100);
    TraceLog("%s", kLongText.c_str());
    EXPECT_EQ(ReadWholeFile(name), "100%s " + kLongText);
}

TEST(DebugOutput, ABoundedAppendStopsAtTheCountOrTheEnd)
{
    char text[7] = "ab";
    // Takes "cd" only; -1 then adds nothing, and "ef" fills the seven bytes with its terminator.
    AppendBounded(text, "cdxxx", 2);
    AppendBounded(text, "xxx", -1);
    AppendBounded(text, "ef", 100);
    EXPECT_STREQ(text, "abcdef");
}

} // namespace

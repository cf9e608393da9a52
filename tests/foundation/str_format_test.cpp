/*
 * Compares the string formatting with the C library and fixes what goes beyond it: the estimated
 * capacity, incomplete formats, mixed character widths, positional placeholders and translation.
 * Format and FormatWide wrap the calls so that a test can use the result directly, and
 * ExpectSameAsPrintf takes its expected text from snprintf.
 */
#include "foundation/str.h"
#include "foundation/wide_str.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

CWStr FormatWide(const char16_t* format, ...)
{
    CWStr text;
    va_list args;
    va_start(args, format);
    text.FormatV(format, args);
    va_end(args);
    return text;
}

template <class... Args>
CStr Format(const char* format, Args... args)
{
    CStr text;
    const int length = text.Format(format, args...);
    EXPECT_EQ(length, text.GetLength());
    return text;
}

template <class... Args>
void ExpectSameAsPrintf(const char* format, Args... args)
{
    // Longer results would be cut at 1023 characters and no longer match.
    char expected[1024] = {};
    std::snprintf(expected, sizeof expected, format, args...);
    EXPECT_EQ(Format(format, args...).GetView(), expected) << format;
}

TEST(StrFormat, AgreesWithTheCLibrary)
{
    ExpectSameAsPrintf("100%% %d|%+5i|%-5d|%05d|% d|%.3d", -1, 2, 3, -4, 5, 6);
    ExpectSameAsPrintf("%u %o %#x %08X %hd %hx", -1, 8, 255, 0xABC, 0x1FFFF, -1);
    ExpectSameAsPrintf("%ld %lld %llx %zu %s", -1L, -(1LL << 40), 1ULL << 63, size_t{7}, "end");
    ExpectSameAsPrintf("%f %8.2f %e %g %G %Lf %lf", 0.1, 2.345, 1e100, 1e-5, 1e-5, 1.5L, 2.5);
    ExpectSameAsPrintf("%c|%3c|%-3c|%s|%5s|%-5s|%.2s|%.0s|", 'a', 'b', 'c', "", "ab", "ab", "abc", "abc");
    // A negative width argument means left alignment, and a negative precision counts as none.
    ExpectSameAsPrintf("%*d|%*d|%*s|%.*s|%.*s|%.*f", 4, 1, -4, 2, -3, "a", 1, "ab", -1, "ab", 1, 0.25);
    ExpectSameAsPrintf("%p", static_cast<const void*>(&g_EmptyStr));
}

TEST(StrFormat, GrowsWhereTheEstimateFallsShort)
{
    ExpectSameAsPrintf("%E%s", 1.5, "x");
    ExpectSameAsPrintf("%f", 1e300);
    ExpectSameAsPrintf("%40.2s", "abc");
    ExpectSameAsPrintf("%*d", -100, 1);
    ExpectSameAsPrintf("%+.40d", 1);
    // 301 digits, the point and 6 decimals make 308.
    EXPECT_EQ(FormatWide(u"%f", 1e300).GetLength(), 308);
}

TEST(StrFormat, TheEstimateBecomesTheCapacity)
{
    const char* none = nullptr;
    EXPECT_EQ(Format("%d", 5).GetCapacity(), 32);
    // The # counts 2, and width and precision count 30 + 10.
    EXPECT_EQ(Format("%#30.10x", 5).GetCapacity(), 2 + 40);
    EXPECT_EQ(Format("%g%c", 5.0, 'c').GetCapacity(), 128 + 2);
    EXPECT_EQ(Format("%s%s", none, "").GetCapacity(), 6 + 1);
    EXPECT_EQ(Format("%9s%.2s", "abc", "abc").GetCapacity(), 9 + 2);
    // Each literal character counts the text from itself on: 5 for a, 4 for b, 2 for the escaped
    // percent sign and 1 for c.
    EXPECT_EQ(Format("ab%%c").GetCapacity(), 5 + 4 + 2 + 1);

    const std::string longText(100000, 'x');
    // Counted like that, this text would come to 5,000,050,000, which no 32-bit int holds. The
    // capacity is its real length instead.
    EXPECT_EQ(Format(longText.c_str()).GetCapacity(), 100000);
}

TEST(StrFormat, ReadsNothingBeyondItsInputs)
{
    const char unterminated[] = {'a', 'b'};
    // The precision has to stop the reading, as there is no terminator to find.
    EXPECT_EQ(Format("%.2s", unterminated), "ab");
    EXPECT_EQ(Format("%s", nullptr), "(null)");
    EXPECT_EQ(Format("a%"), "a");
    EXPECT_EQ(Format("a%-5.l"), "a");
    // An unknown conversion prints its letter and takes no argument, so %d still gets the 1.
    EXPECT_EQ(Format("%y%d", 1), "y1");

    CStr text = "<%s>";
    // Format and argument both lie in the text being replaced, so it must last until the result is
    // complete.
    text.Format(text.GetData(), text);
    EXPECT_EQ(text, "<<%s>>");
}

TEST(StrFormat, ReportsTheCountSoFar)
{
    int count = 0;
    EXPECT_EQ(Format("%3d%nx", 1, &count), "  1x");
    EXPECT_EQ(count, 3);
}

TEST(StrFormat, MixesNarrowAndWideArguments)
{
    // The code page has the euro sign at 0x80 but lacks U+0141, which becomes a hyphen.
    EXPECT_EQ(Format("%hs %S %ls %C", "a", u"\u20AC", u"\u0141", u'\u20AC'), "a \x80 - \x80");
    // In a wide format %s and %c take wide arguments and %S takes a narrow one, the reverse of a
    // narrow format.
    EXPECT_EQ(
        FormatWide(u"\u0125%s %ls %S %3hs %c%hc %03d", u"\u0141", u"b", "\x80", "d", u'\u0141', '\x80', 7),
        u"\u0125\u0141 b \u20AC   d \u0141\u20AC 007");
}

TEST(StrFormat, FillsPositionalPlaceholders)
{
    // A number without an argument gives <null>. 4294967296 is 2 to the power of 32 and must not
    // wrap round to argument 0. A placeholder cut off by the end of the pattern disappears.
    const std::pair<const char*, const char*> cases[] = {
        {"<%1> and <%0>", "b and aaaaaaaaaa"},
        {"<%0><%00>", "aaaaaaaaaaaaaaaaaaaa"},
        {"<%2>", "<null>"},
        {"<%4294967296>", "<null>"},
        {"<x", "<x"},
        {"<%x", "<%x"},
        {"<%>", "<%>"},
        {"<%12x", "<x"},
        {"<<%0>", "<<%0>"},
        {"x<%1", "x"},
        {"x<%", "x"},
        {"x<", "x"},
    };
    for (const auto& [pattern, expected] : cases) {
        CStr text = pattern;
        text.FormatPositional(text, "aaaaaaaaaa", CStr("b"));
        EXPECT_EQ(text.GetView(), expected);

        CWStr wide;
        wide.FormatPositional(CStr(pattern).ToWide(), u"aaaaaaaaaa", u"b");
        EXPECT_EQ(wide.ToNarrow().GetView(), expected);
    }

    CStr text;
    text.FormatPositional("<%0>", "ab", "c");
    // Both arguments count, 2 + 1, though the pattern uses only the first.
    EXPECT_EQ(text.GetCapacity(), 4 + 1 + 3);
}

TEST(StrFormat, TranslatesThroughTheHook)
{
    CStr text;
    text.FormatTranslated("<%0>!", "x");
    EXPECT_EQ(text, "x!");
    EXPECT_TRUE(text.LoadTranslated("key"));

    CStr::SetTranslateHook([](CStr* out, const char* key) {
        *out = CStr(key) + " <%0>";
        return false;
    });
    EXPECT_FALSE(text.LoadTranslated("key"));
    // The hook's text is used even though the hook returns false.
    text.FormatTranslated("key", "x");
    EXPECT_EQ(text, "key x");
    // The hook is static, so without this the tests that run later would still get the lambda.
    CStr::SetTranslateHook(CStr::DefaultTranslate);
}

} // namespace

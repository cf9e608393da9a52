/*
 * Covers the narrow and wide strings: shared blocks, capacities, substrings, searching, trimming,
 * comparison and conversion. Copies share one block until one of them changes, so many tests look
 * at the data pointer or the source as well as at the text. Others pass a string to its own
 * methods or use extreme indexes, where a careless order of steps or an overflowing sum would
 * show.
 */
#include "foundation/str.h"

#include "foundation/wide_str.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// This is read while the program starts, before the line that defines it has been reached.
extern constinit CStr s_strDefinedLater;
// Initialised at run time, whereas constinit makes the string it reads a compile-time constant.
// That one is therefore complete whatever the order of definitions.
const CStr s_strDefinedFirst = s_strDefinedLater + "early";
constinit CStr s_strDefinedLater;

TEST(Str, DefaultStringsShareOneBlockThatIsNeverWritten)
{
    EXPECT_EQ(CStr().GetData(), g_EmptyStr.GetData());
    EXPECT_EQ(CWStr().GetData(), g_EmptyWStr.GetData());
    // Asking for a writable buffer has to leave the shared empty block first, or a write would
    // change every default string.
    EXPECT_NE(CStr().GetBuffer(), g_EmptyStr.GetData());
    EXPECT_EQ(s_strDefinedFirst, "early");
    EXPECT_STREQ(g_EmptyStr.GetData(), "");
}

TEST(Str, ChangingACopyLeavesTheSourceAlone)
{
    const struct {
        void (*m_pChange)(CStr&);
        const char* m_pExpected;
    } cases[] = {
        {[](CStr& text) { text = "x"; }, "x"},
        {[](CStr& text) { text += "x"; }, " a,b x"},
        {[](CStr& text) { *text.GetBufferAt(1) = 'x'; }, " x,b "},
        {[](CStr& text) { text.SetLength(2); }, " a"},
        {[](CStr& text) { text.TrimLeft(); }, "a,b "},
        {[](CStr& text) { text.TrimRight(); }, " a,b"},
        {[](CStr& text) { text.DropLeftWhileIn("a "); }, ",b "},
        {[](CStr& text) { text.DropLeftUntil("z"); }, ""},
        {[](CStr& text) { EXPECT_EQ(text.TakeLeftWhileIn(" "), " "); }, "a,b "},
        {[](CStr& text) { EXPECT_EQ(text.TakeLeftUntil("b,"), " a"); }, ",b "},
    };
    for (const auto& [change, expected] : cases) {
        const CStr source = " a,b ";
        CStr copy = source;
        EXPECT_EQ(copy.GetData(), source.GetData());
        // Both strings use one block up to this point, so the change has to give the copy its own.
        change(copy);
        EXPECT_EQ(copy.GetView(), expected);
        // The view relies on the stored length and this check on the terminator, so both must have
        // been updated.
        EXPECT_STREQ(copy.GetData(), expected);
        EXPECT_STREQ(source.GetData(), " a,b ");
        EXPECT_FALSE(source.IsShared());
    }
}

TEST(Str, CapacitiesAreExact)
{
    CStr text;
    EXPECT_EQ((text = "abc").GetCapacity(), 3);
    EXPECT_EQ((text = "abcdef").GetCapacity(), 9);
    const char* block = text.GetData();
    // 8 and then 9 characters fit into the capacity of 9, so the block stays. The 11 characters
    // after that get a block of exactly 11.
    text = "abcdefgh";
    text += "i";
    EXPECT_EQ(text.GetData(), block);
    EXPECT_EQ((text += "jk").GetCapacity(), 11);

    EXPECT_EQ(text.Mid(2, 4).GetCapacity(), 4);
    EXPECT_EQ(text.Strip("ak").GetCapacity(), 9);
    EXPECT_EQ(text.Replace("b", "xyz").GetCapacity(), 13);
    EXPECT_EQ(("<" + text + ">").GetCapacity(), 13);

    // Dropping text from the left leaves "jk" but keeps the capacity.
    text.DropLeftUntil("j");
    EXPECT_EQ(text.GetCapacity(), 11);
    // An explicit size becomes the capacity even when that makes the block smaller.
    text.GetBuffer(3);
    EXPECT_EQ(text.GetCapacity(), 3);
}

TEST(Str, TakesTextFromItself)
{
    CStr text = "ab";
    const CStr& same = text;
    text = same;
    text += text;
    EXPECT_EQ(text, "abab");
    // The source lies inside the string's own block, so it must still be readable when the target
    // is written.
    text = text.GetData() + 2;
    text += text;
    EXPECT_EQ(text, "abab");
}

TEST(Str, IsWrittenThroughItsBuffer)
{
    CStr text = "abc";
    char* buffer = text.GetBuffer(5);
    // This overwrites the old terminator. SetLength without an argument then measures the text,
    // which needs a zero at index 4.
    buffer[3] = 'd';
    text.SetLength();
    EXPECT_EQ(text, "abcd");

    // The text is emptied, but the length stays 4 until SetLength is called.
    text.GetBuffer(-1, true);
    EXPECT_STREQ(text.GetData(), "");
    EXPECT_EQ(text.GetLength(), 4);
}

TEST(Str, SubstringsAreCutToTheText)
{
    const CStr text = "abc";
    // A negative start becomes 0 without shortening the count, so Mid(-3, 2) is "ab". INT_MAX as a
    // count must not overflow when a start is added to it.
    const std::pair<CStr, const char*> cases[] = {
        {text.Left(-1), ""},
        {text.Left(2), "ab"},
        {text.Left(100), "abc"},
        {text.Right(INT_MIN), ""},
        {text.Right(2), "bc"},
        {text.Right(100), "abc"},
        {text.Mid(5, 2), ""},
        {text.Mid(1, INT_MAX), "bc"},
        {text.Mid(-3, 2), "ab"},
        {text.Mid(1, -1), ""},
        {text.Mid(1), "bc"},
        {text.Mid(INT_MIN), "abc"},
        {text.LeftWhileIn("ba"), "ab"},
        {text.LeftUntil("cb"), "a"},
        {text.LeftUntil(""), "abc"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual.GetView(), expected) << "case " << &actual - &cases[0].first;
}

TEST(Str, FindsBehindAnIndex)
{
    const CStr text = "abca";
    // The index itself is excluded: -1 searches the whole text, and 0 skips the first a and finds
    // the one at 3.
    EXPECT_EQ(text.Find('a', -1), 0);
    EXPECT_EQ(text.Find('a', 0), 3);
    EXPECT_EQ(text.Find('z', -1), -1);
    EXPECT_EQ(text.Find('a', INT_MAX), -1);
    EXPECT_EQ(text.Find('a', INT_MIN), 0);
    // The terminator can be found too, one place behind the last character.
    EXPECT_EQ(text.Find('\0', 3), 4);
    EXPECT_EQ(text.ReverseFind('a', -1), 3);
    // For the reverse search the index is still a lower limit, and b stands at 1, not behind it.
    EXPECT_EQ(text.ReverseFind('b', 1), -1);
}

TEST(Str, TrimsOnlyTheSixWhiteSpaceCharacters)
{
    // 0xA0 and 0x85 are spaces in some character sets, but they have to stay.
    const std::pair<const char*, const char*> cases[] = {
        {" \t\n\v\f\ra b \t\n\v\f\r", "a b"}, {"\xA0x\x85", "\xA0x\x85"}, {"   ", ""}, {"", ""}};
    for (const auto& [input, expected] : cases) {
        CStr text = input;
        text.TrimRight();
        text.TrimLeft();
        EXPECT_EQ(text.GetView(), expected);
    }
}

TEST(Str, StripsAndReplaces)
{
    EXPECT_EQ(CStr("-a-b+-c").Strip("+-"), "abc");
    EXPECT_EQ(CStr("abc").Strip(""), "abc");
    EXPECT_EQ(CStr("abab").Replace("ab", "x"), "xx");
    // The search goes on behind each match, so the first two letters become b and the third is
    // left over.
    EXPECT_EQ(CStr("aaa").Replace("aa", "b"), "ba");
    // Inserted text is not searched again, or this would never end.
    EXPECT_EQ(CStr("a.a").Replace("a", "aa"), "aa.aa");
    EXPECT_EQ(CStr("abc").Replace("", "x"), "abc");
}

TEST(Str, OnlyEqualitySeesPastANul)
{
    // The stored length is 4, and equality compares all of it, while CompareStrings and Find stop
    // at the NUL.
    const CStr text("ab\0c", 4);
    EXPECT_NE(text, "ab");
    EXPECT_EQ(text, std::string("ab\0c", 4));
    EXPECT_EQ(CompareStrings(text, "ab"), 0);
    EXPECT_EQ(text.Find('c'), -1);
}

TEST(Str, OrdersByUnsignedCharacters)
{
    // The underscore (0x5F) lies between the upper and lower case letters. It comes after A, but
    // before it once case is ignored, because letters are folded to lower case.
    const struct {
        const char* m_pFirst;
        const char* m_pSecond;
        int m_nExact;
        int m_nNoCase;
    } cases[] = {
        {"abc", "abc", 0, 0}, {"abc", "ABC", 1, 0}, {"ab", "abc", -1, -1},    {"B", "a", -1, 1},
        {"_", "A", 1, -1},    {"\xE9", "z", 1, 1},  {"\xC9", "\xE9", -1, -1},
    };
    // Only the sign of a comparison matters, not its size.
    const auto sign = [](int value) { return (value > 0) - (value < 0); };
    for (const auto& [first, second, exact, noCase] : cases) {
        SCOPED_TRACE(first);
        EXPECT_EQ(sign(CompareStrings(first, second)), exact);
        EXPECT_EQ(sign(CStr(first).CompareNoCase(second)), noCase);
        EXPECT_EQ(CStr(first) > second, exact > 0);
        EXPECT_EQ(sign(CStr(first).ToWide().CompareNoCase(CStr(second).ToWide())), noCase);
    }
}

TEST(WideStr, WorksOnWholeUnits)
{
    // The low bytes of these letters are a space and an 'A'.
    CWStr text = u" \u0120-\u0141";
    text.TrimLeft();
    text += text;
    EXPECT_EQ(text.Strip(u"-"), u"\u0120\u0141\u0120\u0141");
    // The doubled text has this letter at 2 and 5, and the search starts behind 2.
    EXPECT_EQ(text.Find(u'\u0141', 2), 5);
    // The two differ by 0x20, like A and a, but only ASCII letters may be folded.
    EXPECT_NE(CWStr(u"\u0141").CompareNoCase(u"\u0161"), 0);

    const char16_t* none = nullptr;
    text = none;
    EXPECT_EQ(text + none + CWStr(none), u"");
}

TEST(WideStr, ConvertsThroughTheAnsiCodePage)
{
    EXPECT_EQ(CStr("a\x80\xE9").ToWide(), u"a\u20AC\u00E9");
    EXPECT_EQ(CWStr(u"a\u20AC\u0141").ToNarrow(), "a\x80-");
    EXPECT_EQ(CStr().ToWide().ToNarrow(), "");

    char narrow[3] = {};
    char16_t wide[3] = {};
    // The result counts the terminator: "ab" needs 3 places and fits, while "abc" needs 4 and
    // gives 0.
    EXPECT_EQ(WideToAnsi(narrow, u"ab", 3), 3);
    EXPECT_EQ(WideToAnsi(narrow, u"abc", 3), 0);
    EXPECT_EQ(AnsiToWide(wide, "abc", 3), 0);
}

} // namespace

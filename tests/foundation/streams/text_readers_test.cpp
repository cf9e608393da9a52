/*
 * Checks how the buffered stream reads lines, delimited texts, white space and wide characters,
 * each from a small medium in memory. The tests of lines and delimiters share one helper, which
 * repeats a read until the stream is no longer good and returns the pieces. Its medium gives at
 * most three bytes a call, so comment marks and two-byte characters get split between raw reads.
 */
#include "foundation/streams/test_stream.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Lines = std::vector<std::string>;

std::string ToUtf16Bytes(std::u16string_view text)
{
    return {reinterpret_cast<const char*>(text.data()), text.size() * 2};
}

// Calls `read` for as long as the stream stays good. The buffer has just the size that is announced.
template <class Char>
std::vector<std::basic_string<Char>> ReadPieces(const std::string& bytes, int size, auto read)
{
    CTestMedium medium{.m_strBytes = bytes, .m_nMostAtOnce = 3};
    CTestStream reader(medium, kReader);
    std::vector<std::basic_string<Char>> pieces;
    std::vector<Char> text(size, '?');
    // The read that meets the end adds no piece. It must still empty the text, or the last piece
    // would be left in it for a caller to take twice.
    while (read(reader, text.data(), size).IsGood())
        pieces.push_back(text.data());
    EXPECT_EQ(reader.GetState(), CStream::eStateEnd);
    EXPECT_EQ(int{text[0]}, 0);
    return pieces;
}

struct CLineCase {
    unsigned m_nFlags = 0;
    std::string m_strInput{};
    Lines m_aLines{};
};

// Flags 5 squeeze white space and skip empty lines and lines that begin with //, but keep "x //
// y"; 13 cuts that comment too, and block comments. 15 leaves quoted text alone, line feeds
// included. A text of 16 holds 15 characters, so the third case breaks after E. With flags 0 the
// line feed of an empty line starts the next piece, as in "\nb".
const CLineCase kLineCases[] = {
    {0, "a\n\nb\n", {"a", "\nb"}},
    {0, " a \r\nlast", {" a \r", "last"}},
    {0, "0123456789ABCDEF012\n", {"0123456789ABCDE", "F012"}},
    {5, "  a \tb  \r\n \v\f\n\nc\n", {"a b", "c"}},
    {5, "// note\n  // note\nx // y\n/ /\n//", {"x // y", "/ /"}},
    {5, "a/*b*/\n", {"a/*b*/"}},
    {8, "a/* x\ny */b\n", {"ab"}},
    {8, "a/*/b/**//c//\n", {"ab/c//"}},
    {13, "a  // \"x /*\nb /* // */\n", {"a", "b"}},
    {15, "\"a  //\n/*\"  b/*\"*/\n", {"\"a  //\n/*\" b"}},
    {1, "\"a  b\n", {"\"a b"}},
    {0x110, " //\n", {" //"}},
};

TEST(ReadLine, FollowsItsFlagsAndCountsEveryLineFeed)
{
    for (const CLineCase& line : kLineCases) {
        // Runs on through all pieces of a case, so the total includes line feeds inside comments
        // and in skipped lines.
        int counter = 0;
        const auto read = [&](CBufferedStream & stream, char* text, int size) -> auto&
        {
            return stream.ReadLine(text, size, line.m_nFlags, &counter);
        };
        EXPECT_EQ(ReadPieces<char>(line.m_strInput, 16, read), line.m_aLines) << line.m_strInput;
        EXPECT_EQ(counter, std::count(line.m_strInput.begin(), line.m_strInput.end(), '\n'));
    }
}

TEST(ReadLine, OnlyTheWideFormKnowsWideSpace)
{
    const auto readWide = [](CBufferedStream & stream, char16_t* text, int size) -> auto&
    {
        return stream.ReadLineW(text, size, 5);
    };
    // U+0A20 consists of a space byte and a line feed byte, so a reader that looked at single
    // bytes would split it. The two wide spaces after it become one plain space.
    const std::vector<std::u16string> lines = {u"\u0A20 \uFFFF", u"last"};
    EXPECT_EQ(ReadPieces<char16_t>(ToUtf16Bytes(u"//x\n\u3000\u0A20\u00A0\u2003\uFFFF\r\nlast"), 8, readWide),
              lines);

    const auto read = [](CBufferedStream & stream, char* text, int size) -> auto&
    {
        return stream.ReadLine(text, size, 5);
    };
    EXPECT_EQ(ReadPieces<char>("\xA0\x85\xFF\n", 8, read), Lines{"\xA0\x85\xFF"});
}

TEST(ReadUntil, StopsAtTheDelimiterTheEndOrAFullText)
{
    const auto read = [](CBufferedStream & stream, char* text, int size) -> auto&
    {
        return stream.ReadUntil(text, size, '\xFF');
    };
    // Two delimiters in a row give an empty piece. A text of 5 holds four characters, so ghijkl
    // comes as ghij and kl.
    EXPECT_EQ(ReadPieces<char>("a\r\xFF\xFFghijkl\xFFz", 5, read), (Lines{"a\r", "", "ghij", "kl", "z"}));

    const auto readWide = [](CBufferedStream & stream, char16_t* text, int size) -> auto&
    {
        return stream.ReadUntilW(text, size, '\n');
    };
    // With a line feed as the delimiter, a carriage return right before it is dropped, while one
    // inside a line or at the end of the data stays.
    const std::vector<std::u16string> lines = {u"\u0A0A", u"", u"a\rb", u"z\r"};
    EXPECT_EQ(ReadPieces<char16_t>(ToUtf16Bytes(u"\u0A0A\r\n\na\rb\nz\r"), 5, readWide), lines);
}

TEST(TextReaders, StoreNothingWithoutRoomAndRefuseAWriter)
{
    CTestMedium medium{"abc"};
    // Without room nothing may be consumed either, or GetByte would return a later letter.
    EXPECT_EQ(CTestStream(medium, kReader).ReadUntil(nullptr, 0, 'c').ReadLine(nullptr, 0, 0).GetByte(), 'a');

    char text[4] = "old";
    EXPECT_EQ(CTestStream(medium, kWriter).ReadLine(text, 4, 0).GetState(), CStream::eStateBadOperation);
    EXPECT_STREQ(text, "");
}

TEST(TextReaders, SkipWhiteSpaceAcrossRefills)
{
    CTestMedium medium{std::string(600, ' ') + "\t\r\n\v "};
    CTestStream reader(medium, kReader);
    reader.SkipWhiteSpace();
    // The vertical tab stops this reader, although ReadLine with flags 5 treats it as white space.
    EXPECT_EQ(reader.GetByte(), '\v');
    reader.SkipWhiteSpace();
    EXPECT_EQ(reader.GetState(), CStream::eStateEnd);
}

TEST(TextReaders, AWideCharacterMayStraddleTwoRefills)
{
    for (const int mode : {kReader, kReader | kPositional}) {
        // Ten bytes of text and a stray '!'. Reads of three bytes break after byte 8, in the
        // middle of U+2020 at bytes 8 and 9.
        CTestMedium medium{.m_strBytes = ToUtf16Bytes(u" \t\r\n\u2020") + '!', .m_nMostAtOnce = 3};
        CTestStream reader(medium, mode);
        reader.SkipWhiteSpaceW();
        EXPECT_EQ(reader.PeekWideChar(), 0x2020);
        EXPECT_EQ(reader.TellRead(), 8);
        // Only '!' is left, half a character: this peek gives 0xFFFF and sets the end state, and
        // the next one, on a stream already at its end, gives -1.
        EXPECT_EQ(reader.Skip(2).PeekWideChar(), 0xFFFF);
        EXPECT_EQ(reader.GetState(), CStream::eStateEnd);
        EXPECT_EQ(reader.PeekWideChar(), -1);
    }
}

TEST(TextReaders, HalfAWideCharacterIsNotStored)
{
    CTestMedium medium{"x"};
    char16_t unit = 0x1234;
    EXPECT_EQ(CTestStream(medium, kReader).ReadWideChar(unit).GetState(), CStream::eStateEnd);
    EXPECT_EQ(int{unit}, 0x1234);
}

} // namespace

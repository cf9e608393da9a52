/*
 * Checks how language and index files fill the global translation table and how that table is
 * written back. The tests build a file's bytes by hand, load them through the fixture and compare
 * a copy of the table. Table and translate hook outlive a test, so the fixture empties the one and
 * puts back the default of the other.
 */
#include "frontend/translation_files.h"

#include "foundation/streams/file_stream.h"
#include "foundation/translation.h"
#include "support/files.h"
#include "support/hex.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Table = std::map<std::string, std::string>;

std::string Int(int32_t value)
{
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// A four-byte length, then the characters without a terminator, so "Go" takes 6 bytes.
std::string Text(const std::string& text)
{
    return Int(static_cast<int32_t>(text.size())) + text;
}

// Twelve bytes; the last four are the number of entries claimed, which need not match what
// follows.
std::string Header(int32_t count)
{
    return FromHex("4C 41 4E 00 01 00 00 00") + Int(count);
}

// The sorted copy makes comparisons independent of bucket order, while keys keep the spelling that
// the table stores.
Table GetTable()
{
    Table table;
    for (CStrMap::Position position = g_Translations.GetStartPosition(); position != 0;) {
        CStr key;
        CStr value;
        g_Translations.GetNextPair(position, key, value);
        table[key.GetData()] = value.GetData();
    }
    return table;
}

class CTranslationFilesTest : public testing::Test {
protected:
    CTranslationFilesTest() { g_Translations.RemoveAll(); }

    ~CTranslationFilesTest() override
    {
        g_Translations.RemoveAll();
        CStr::SetTranslateHook(CStr::DefaultTranslate);
    }

    std::string GetDirectory() const { return m_Directory.GetPath().string(); }

    bool LoadLanguage(const std::string& bytes)
    {
        // LoadIndex() does not do this, so an index can meet texts that were loaded before it.
        g_Translations.RemoveAll();
        WriteWholeFile("language.lan", bytes);
        return LoadLanguageFile(GetDirectory());
    }

    // Returns what was printed.
    std::string LoadIndex(const std::string& text)
    {
        WriteWholeFile("OrvanCEx.idx", text);
        testing::internal::CaptureStdout();
        LoadIndexFile(GetDirectory());
        return testing::internal::GetCapturedStdout();
    }

private:
    CScratchDirectory m_Directory{};
};

using TranslationFiles = CTranslationFilesTest;

TEST_F(TranslationFiles, ALaterEntryReplacesTheValueOfAnEarlierOneInAnyCase)
{
    // "STOP" finds the entry "Stop", whose spelling stays while its value changes, so three
    // entries leave two.
    EXPECT_TRUE(LoadLanguage(Header(3) + Text("Stop") + Text("Halt") + Text("STOP") + Text("Stoj") +
                             Text("Go") + Text("")));
    EXPECT_EQ(GetTable(), (Table{{"Stop", "Stoj"}, {"Go", ""}}));
}

TEST_F(TranslationFiles, MissingFilesLoadNothingButTheHookIsInstalled)
{
    EXPECT_FALSE(LoadLanguageFile(GetDirectory()));
    LoadIndexFile(GetDirectory());
    EXPECT_EQ(GetTable(), Table());

    AddTranslation("Stop", "Halt");
    CStr text;
    EXPECT_TRUE(text.LoadTranslated("stop"));
    EXPECT_STREQ(text.GetData(), "Halt");
}

TEST_F(TranslationFiles, AnotherFormatLoadsNothing)
{
    const std::string entry = Text("a") + Text("b");
    // Each header has one wrong part: the fourth byte, the number after it, or a negative count.
    // The entry that follows is sound.
    for (const std::string& header :
         {FromHex("4C 41 4E 01") + Int(1) + Int(1), FromHex("4C 41 4E 00") + Int(2) + Int(1), Header(-1)}) {
        EXPECT_FALSE(LoadLanguage(header + entry));
        EXPECT_EQ(GetTable(), Table());
    }
}

TEST_F(TranslationFiles, DamageKeepsTheWholeEntriesBeforeIt)
{
    // With this count no cut can pass for a complete file. The start is 12 + 8 + 8 = 28 bytes and
    // the whole 41, so lengths 0 to 27 give an empty table and 28 to 40 keep the first entry.
    const std::string start = Header(INT32_MAX) + Text("Stop") + Text("Halt");
    const Table kept{{"Stop", "Halt"}};
    const std::string whole = start + Text("Go") + Text("Los");
    for (size_t length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(LoadLanguage(whole.substr(0, length))) << length;
        EXPECT_EQ(GetTable(), length < start.size() ? Table() : kept) << length;
    }
    // A bad length is tried for a key and for a value; in the latter case the key "Go" must not be
    // added alone.
    for (const std::string& damage : {Int(-1), Int(INT32_MAX), Text("Go") + Int(INT32_MIN)}) {
        EXPECT_FALSE(LoadLanguage(start + damage + Text("a") + Text("b")));
        EXPECT_EQ(GetTable(), kept);
    }
}

TEST_F(TranslationFiles, TheTableIsWrittenBucketByBucketAndNewestFirst)
{
    for (const char* key : {"b", "a", "r"})
        AddTranslation(key, std::string(key) + "!");

    CFileStream stream("written.lan", CStream::eModeWrite);
    EXPECT_TRUE(WriteLanguage(stream));
    stream.Close();

    EXPECT_EQ(ToHex(ReadWholeFile("written.lan")),
              ToHex(Header(3) + Text("r") + Text("r!") + Text("a") + Text("a!") + Text("b") + Text("b!")));
    // The stream is closed by now, so writing has to report failure.
    EXPECT_FALSE(WriteLanguage(stream));
}

TEST_F(TranslationFiles, IndexLinesAreTrimmedAndCommentLinesSkipped)
{
    const std::string full(255, 'x');
    // Inner blanks shrink to one space, and "//" counts only at the start of a line. A line is cut
    // after 255 characters, its rest becoming a text of its own.
    EXPECT_EQ(LoadIndex("  two \t words \r\n\r\n  // a note\r\na // b\n" + full + "rest\nlast"), "");
    EXPECT_EQ(GetTable(), (Table{{"two words", "two words"},
                                 {"a // b", "a // b"},
                                 {full, full},
                                 {"rest", "rest"},
                                 {"last", "last"}}));
}

TEST_F(TranslationFiles, AnIndexOfOneByteIsRead)
{
    EXPECT_EQ(LoadIndex("a"), "");
    EXPECT_EQ(GetTable(), (Table{{"a", "a"}}));
}

TEST_F(TranslationFiles, AKnownTextIsReportedAndEndsTheIndex)
{
    const std::string path = GetDirectory() + "/OrvanCEx.idx";
    EXPECT_EQ(LoadIndex("Hello\n// note\n\nHELLO\nnever\n"),
              path + "(4) : error C0000: 'HELLO' already exists\n");
    EXPECT_EQ(GetTable(), (Table{{"Hello", "Hello"}}));

    // The clash is now with the language file, whose value stays. The percent sign must come out
    // as it is, not act as a format.
    LoadLanguage(Header(1) + Text("100%s") + Text("all"));
    EXPECT_EQ(LoadIndex("100%s\n"), path + "(1) : error C0000: '100%s' already exists\n");
    EXPECT_EQ(GetTable(), (Table{{"100%s", "all"}}));

    EXPECT_EQ(LoadIndex("a\x01\x7F\nA\x01\x7F\n"),
              path + "(2) : error C0000: 'A\\x01\\x7F' already exists\n");
}

} // namespace

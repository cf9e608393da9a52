/*
 * Runs file streams against real files in a scratch directory and compares the bytes on disk with
 * what the streams report. Many tests write through a temporary stream, whose destruction at the
 * end of the statement puts the bytes in the file before the next line reads it. The cases cover
 * line ends and byte order marks in text mode, windows into a file, creation of directories, and
 * errors on opening and closing.
 */
#include "foundation/streams/file_stream.h"

#include "foundation/streams/file_utilities.h"
#include "foundation/streams/test_stream.h"
#include "support/files.h"

#include <gtest/gtest.h>

namespace {

class FileStream : public testing::Test {
protected:
    static std::string ReadBack(std::string_view bytes, int mode, int offset = 0, int length = -1)
    {
        WriteWholeFile("file", bytes);
        CFileStream reader("file", mode, offset, length);
        // The marker text keeps a reader that failed to open apart from one that opened on no data
        // and returns "".
        return reader.IsGood() ? ReadRest(reader) : "not opened";
    }

private:
    CScratchDirectory m_Scratch;
};

TEST_F(FileStream, TextModeJoinsLineEndsWhereverTheBufferEnds)
{
    // With 511 dots the '\r' stands at offset 511 and its '\n' at 512, so the range puts the pair
    // on either side of a 512-byte boundary. Only a '\r' directly before '\n' is dropped: "\r\r\n"
    // becomes "\r\n", and a '\r' at the very end stays.
    for (int size = 505; size < 515; ++size) {
        const std::string start(size, '.');
        EXPECT_EQ(ReadBack(start + "\r\na\rb\r\r\n\n\r", kReader | kText), start + "\na\rb\r\n\n\r") << size;
    }
    EXPECT_EQ(ReadBack("a\r\n", kReader), "a\r\n");
}

TEST_F(FileStream, TextModeWritesBothHalvesOfALineEnd)
{
    CFileStream writer("file", kWriter | kText);
    // The position counts the four characters given to the stream, although each '\n' takes two
    // bytes and the file grows to six.
    EXPECT_EQ(WriteAll(writer, "a\n\nb").Flush().TellWrite(), 4);
    EXPECT_EQ(ReadWholeFile("file"), "a\r\n\r\nb");
    EXPECT_EQ(writer.GetFileSize(), 6u);
}

TEST_F(FileStream, OnlyTextModeConsumesAByteOrderMark)
{
    const std::tuple<const char*, int, CFileStream::ETextEncoding, const char*> cases[] = {
        {"\xFF\xFEx", kReader | kText, CFileStream::eEncodingUtf16, "x"},
        {"\xFE\xFFx", kReader | kText, CFileStream::eEncodingEightBit, "\xFE\xFFx"},
        {"\xFF\xFEx", kReader, CFileStream::eEncodingUntested, "\xFF\xFEx"},
    };
    // One stream serves all the cases, so an encoding left over from the previous file would show:
    // the last case must go back to untested.
    CFileStream reader;
    for (const auto& [bytes, mode, encoding, rest] : cases) {
        WriteWholeFile("file", bytes);
        ASSERT_TRUE(reader.Open("file", mode));
        EXPECT_EQ(reader.GetTextEncoding(), encoding);
        EXPECT_EQ(ReadRest(reader), rest);
        reader.Close();
    }
}

TEST_F(FileStream, AFileTooShortForTheChecksEndsButCanStillBeRead)
{
    // An empty file fails the header check and the text check, and a single byte is enough for the
    // first but not for the second. With kNoHeader and no text mode there is nothing to check, so
    // even an empty file opens.
    const std::tuple<const char*, int, bool, const char*> cases[] = {
        {"", kReader, false, ""},
        {"", kReader | kNoHeader, true, ""},
        {"", kReader | kNoHeader | kText, false, ""},
        {"x", kReader, true, "x"},
        {"x", kReader | kText, false, "x"},
        {"\r\n", kReader | kText, false, "\n"},
    };
    for (const auto& [bytes, mode, opens, rest] : cases) {
        WriteWholeFile("file", bytes);
        CFileStream reader;
        EXPECT_EQ(reader.Open("file", mode), opens) << mode;
        EXPECT_EQ(reader.GetState(), opens ? CStream::eStateGood : CStream::eStateEnd);
        // Opening ended in the end state, not in failure, so resetting the state is enough to read
        // the bytes that the checks had looked at.
        reader.SetState(CStream::eStateGood);
        EXPECT_EQ(ReadRest(reader), rest);
    }
}

TEST_F(FileStream, ReadsAWindowOfTheFile)
{
    EXPECT_EQ(ReadBack("abcdef", kReader, 2, 3), "cde");
    EXPECT_EQ(ReadBack("abcdef", kReader | kPositional, 2, 100), "cdef");
    // Offset 6 is the end of the six bytes and still valid, but leaves nothing for a header check,
    // so kNoHeader is needed to open there. Offset 7 lies past the end and is refused.
    EXPECT_EQ(ReadBack("abcdef", kReader | kNoHeader, 6), "");
    EXPECT_EQ(ReadBack("abcdef", kReader | kNoHeader, 7), "not opened");
    EXPECT_EQ(ReadBack("abcdef", kReader, -1), "not opened");
}

TEST_F(FileStream, AWriterEmptiesTheFileUnlessToldToKeepIt)
{
    WriteWholeFile("file", "abcdef");
    CFileStream("file", kWriter | CStream::eModeOpenExisting).PutByte('X');
    // The seek counts from the end of the file, so 'Y' lands at offset 6, after the six bytes that
    // were kept.
    CFileStream("file", kWriter | CStream::eModeOpenExisting | kPositional).SeekWrite(0, 2).PutByte('Y');
    EXPECT_EQ(ReadWholeFile("file"), "XbcdefY");
    CFileStream("file", kWriter).PutByte('Z');
    EXPECT_EQ(ReadWholeFile("file"), "Z");
}

TEST_F(FileStream, AWriterMakesTheDirectoriesOfItsPath)
{
    CFileStream("a\\b/c\\file", kWriter).PutByte('x');
    EXPECT_EQ(ReadWholeFile("a/b/c/file"), "x");
    EXPECT_NE(GetFileLastWriteTime("a\\b\\c\\file"), 0u);

    // The last part of the path is taken as a file name and not created, which leaves "d" empty. A
    // server or a share with nothing after it is refused.
    EXPECT_TRUE(CreatePathDirectories((std::filesystem::current_path() / "d/file").c_str()));
    EXPECT_TRUE(std::filesystem::is_empty("d"));
    EXPECT_FALSE(CreatePathDirectories("\\\\server"));
    EXPECT_FALSE(CreatePathDirectories("\\\\server\\share"));
    EXPECT_TRUE(CreatePathDirectories("\\\\server\\share\\file"));
}

TEST_F(FileStream, WhatCannotBeOpenedFails)
{
    WriteWholeFile("file", "x");
    const std::pair<const char*, int> cases[] = {
        {"missing", kReader}, {".", kReader}, {".", kWriter}, {"file/below", kWriter | kLevel6}};
    for (const auto& [path, mode] : cases) {
        CFileStream stream(path, mode);
        EXPECT_EQ(stream.GetState(), CStream::eStateFailed) << path;
        EXPECT_FALSE(stream.Close());
    }
}

TEST_F(FileStream, CloseReportsAFullDisk)
{
    if (!std::filesystem::is_character_file("/dev/full"))
        GTEST_SKIP() << "This system has no device that is always full.";
    for (const int mode : {kWriter, kWriter | kText, kWriter | kLevel6}) {
        CFileStream writer("/dev/full", mode);
        // The four bytes only reach the buffer here, so the write succeeds and the full device is
        // first noticed when Close flushes.
        EXPECT_TRUE(writer.WriteInt(1));
        EXPECT_FALSE(writer.Close()) << mode;
    }
}

TEST(FormatPath, TakesTheDirectoryLiterally)
{
    // Only the second argument is a format. Percent signs in the directory stay as they are, and
    // an empty name adds no separator.
    EXPECT_EQ(FormatPath("100%s%n", "%s%d.oc", "unit", 7), "100%s%n\\unit7.oc");
    EXPECT_EQ(FormatPath("50%%", ""), "50%%");
    EXPECT_EQ(FormatPath(nullptr, "%d%%", 5), "5%");
    EXPECT_EQ(FormatPath("", nullptr), "");
}

} // namespace

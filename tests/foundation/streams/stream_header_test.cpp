/*
 * Tests the optional header in front of a file's data, both as bytes and through the functions
 * that write, skip and read it. It starts with FF A1 D0 and a byte of flags, followed by only
 * those of name, value and GUID that the flags announce. In a compressed file the header may be a
 * zlib stream of its own or share one with the body, and readers have to handle both.
 */
#include "foundation/streams/stream_header.h"

#include "foundation/streams/file_stream.h"
#include "foundation/streams/test_stream.h"
#include "support/files.h"
#include "support/hex.h"

#include <gtest/gtest.h>

namespace {

// The numbers are chosen so that their little-endian bytes run from 00 to 0F in the stored form.
constexpr GUID kGuid = {0x03020100, 0x0504, 0x0706, {8, 9, 10, 11, 12, 13, 14, 15}};

std::string MakeHeader(int mode, const GUID* guid, const char* name, int value)
{
    CTestMedium medium;
    // The temporary is destroyed at the end of the statement, which puts its output in the medium
    // before the reader starts.
    CTestStream(medium, kWriter | mode).WriteHeader(guid, name, value);
    CTestStream reader(medium, kReader | mode);
    return ToHex(ReadRest(reader));
}

TEST(StreamHeader, HoldsOnlyTheFieldsGiven)
{
    const std::string guid = " 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F";
    // The flags add up: 0x08 for the name, 0x10 for the value and 0x20 for the GUID give 0x38.
    // Compression adds 0x01 and text mode 0x04, and an empty name or a zero value is left out.
    EXPECT_EQ(MakeHeader(0, &kGuid, "abc", 7), "FF A1 D0 38 03 61 62 63 07 00 00 00" + guid);
    EXPECT_EQ(MakeHeader(kLevel6, &kGuid, "a", 0), "FF A1 D0 29 01 61" + guid);
    EXPECT_EQ(MakeHeader(kText, nullptr, "", 5), "FF A1 D0 14 05 00 00 00");
    EXPECT_EQ(MakeHeader(0, nullptr, nullptr, 0), "");
    // The length is stored in one byte, so 300 becomes 300 - 256 = 44, or 0x2C, and just 44
    // characters follow.
    EXPECT_EQ(MakeHeader(0, nullptr, std::string(300, 'n').c_str(), 0),
              "FF A1 D0 08 2C " + ToHex(std::string(44, 'n')));
}

TEST(StreamHeader, CompletesAZlibStreamOnlyWhenWrittenWithARestart)
{
    CTestMedium medium;
    CTestStream writer(medium, kWriter | kLevel6);
    // The first call has no fields and writes nothing, and the second declines the restart, so no
    // output has reached the medium yet.
    writer.WriteHeader(nullptr, nullptr, 0).WriteHeader(nullptr, nullptr, 1, false);
    EXPECT_EQ(medium.m_strBytes, "");
    writer.WriteHeader(nullptr, nullptr, 2);
    EXPECT_EQ(ToHex(medium.m_strBytes.substr(0, 2)), "78 9C");
}

TEST(StreamHeader, ComesTooLateOnceDataHasLeftTheBuffer)
{
    CTestMedium medium;
    CTestStream writer(medium, kWriter);
    // Part of the 600 bytes has already left for the medium, so the header can no longer be put in
    // front of them.
    EXPECT_EQ(WriteAll(writer, MakeNoise(600)).WriteHeader(&kGuid, "a", 1).GetState(), CStream::eStateFailed);
}

TEST(StreamHeader, AFileReaderSkipsItAndTheUtilitiesReadIt)
{
    const CScratchDirectory scratch;
    const std::string body = MakeNoise(2000);
    for (const int mode : {0, kLevel6, kText, kText | kLevel6}) {
        // Without a restart the body continues in the header's zlib stream, with one it starts a
        // new stream.
        for (const bool restart : {false, true}) {
            SCOPED_TRACE(testing::Message() << mode << ' ' << restart);
            WriteAll(CFileStream("file", kWriter | mode).WriteHeader(&kGuid, "name", -7, restart), body);

            CFileStream reader("file", kReader | mode);
            EXPECT_EQ(ReadRest(reader), body);
            EXPECT_EQ(CFileStream("file", kReader | mode | kNoHeader).GetByte(), 0xFF);
            EXPECT_EQ(ReadFileHeaderGuid("file", mode), kGuid);
            EXPECT_EQ(ReadFileHeaderName("file", mode), "name");
            EXPECT_EQ(ReadFileHeaderValue("file", mode), -7);
        }
    }
}

TEST(StreamHeader, AFileWithoutOneIsReadWhole)
{
    const CScratchDirectory scratch;
    // The body begins like a header, so the check has to look further and then give back all that
    // it read.
    const std::string body = "\xFF\xA1" + MakeNoise(2000);
    for (const int mode : {0, kLevel6}) {
        WriteAll(CFileStream("file", kWriter | mode).WriteHeader(nullptr, "", 0), body);
        CFileStream reader("file", kReader | mode);
        EXPECT_EQ(ReadRest(reader), body);
        EXPECT_EQ(ReadFileHeaderName("file", mode), "");
    }
    EXPECT_EQ(ReadFileHeaderGuid("missing", 0), GUID{});
}

TEST(StreamHeader, ReadingKeepsTheFieldsThatWereThere)
{
    // An announced field that is missing comes back empty, but the flags are returned as stored.
    // With D1 as the third byte no field is read, and the next byte is the one after the flags. A
    // GUID cut to two bytes is used up, so nothing follows it.
    const std::tuple<const char*, int, const char*, int, int> cases[] = {
        {"FF A1 D0 18 01 61 07 00 00 00 2A", 0x18, "a", 7, 0x2A},
        {"FF A1 D0 38 01 61", 0x38, "a", 0, -1},
        {"FF A1 D1 38 2A", 0x38, "", 0, 0x2A},
        {"FF A1 D0 30 07 00 00 00 01 02", 0x30, "", 7, -1},
    };
    for (const auto& [bytes, flags, expectedName, expectedValue, next] : cases) {
        CTestMedium medium{FromHex(bytes)};
        CTestStream reader(medium, kReader);
        // The three variables start with other values to show that missing fields are cleared and
        // not left alone.
        GUID guid = kGuid;
        CStr name = "old";
        int32_t value = 1;
        EXPECT_EQ(reader.ReadHeader(&guid, &name, &value), flags);
        EXPECT_EQ(std::tuple(guid, name, value), std::tuple(GUID{}, CStr(expectedName), expectedValue))
            << bytes;
        EXPECT_EQ(reader.GetByte(), next);
    }
}

// In a compressed file the header is a zlib stream of its own, so a field that it cuts short is missing too,
// although the body goes on.
TEST(StreamHeader, AFieldThatIsCutShortIsMissing)
{
    const CScratchDirectory scratch;
    const std::string guid = FromHex("00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F");
    for (const int mode : {0, kLevel6}) {
        for (const size_t kept : {8, 12, 15, 16}) {
            CFileStream writer("file", kWriter | mode);
            WriteAll(writer, FromHex("FF A1 D0 31 07 00 00 00") + guid.substr(0, kept)).RestartCompression();
            // When 8 bytes of the GUID were kept, the first eight of the body would bring it to 16
            // if the read ran on into the next stream. A plain file has no such border, so it gets
            // no body.
            if (mode)
                WriteAll(writer, FromHex("4F 43 4F 00 00 00 03 00") + MakeNoise(100));
            ASSERT_TRUE(writer.Close());
            EXPECT_EQ(ReadFileHeaderGuid("file", mode), kept == 16 ? kGuid : GUID{}) << mode << ' ' << kept;
            EXPECT_EQ(ReadFileHeaderValue("file", mode), 7);
        }
    }
}

TEST(StreamHeader, AGuidHasATextForm)
{
    // The first three groups are printed as numbers, so the text starts with 03020100 although the
    // stored bytes start with 00 01 02 03.
    EXPECT_EQ(GuidToString(&kGuid), "03020100-0504-0706-0809-0a0b0c0d0e0f");
}

} // namespace

/*
 * Checks compressed output byte for byte against zlib's own compress2 at level 6, then reads back
 * whole, cut and damaged input. A writer and a later reader share an in-memory medium, so the
 * reader sees exactly the bytes that were written. RestartCompression ends one zlib stream and
 * begins the next, and a reader is expected to join such streams into one run of data.
 */
#include "foundation/streams/test_stream.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// One complete stream, made by zlib without our help.
std::string Compress(std::string_view data)
{
    // compressBound gives the worst case, and compress2 then lowers size to the length really
    // used, hence the cut at the end.
    uLongf size = compressBound(data.size());
    std::string bytes(size, 0);
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(bytes.data()), &size,
                        reinterpret_cast<const Bytef*>(data.data()), data.size(), 6),
              Z_OK);
    return bytes.substr(0, size);
}

std::string MakeProse(int size)
{
    std::string text;
    // The mask keeps the index within 0 to 7 even when the char is negative: 0x0B gives 3, which
    // is 'o'.
    for (const char byte : MakeNoise(size))
        text += "etaoin  "[byte & 7];
    return text;
}

TEST(Compression, EachRestartCompletesAStreamAsZlibWouldWriteIt)
{
    const std::string pieces[] = {"header", MakeProse(100'000), "", MakeNoise(512), MakeProse(3000)};
    CTestMedium medium;
    CTestStream writer(medium, kWriter | kLevel6);
    std::string expected;
    for (const std::string& piece : pieces) {
        WriteAll(writer, piece).RestartCompression();
        expected += Compress(piece);
    }
    EXPECT_TRUE(writer.Close());
    // Close also completes the stream that the last restart began, so an empty one follows the
    // five pieces.
    EXPECT_EQ(medium.m_strBytes, expected + Compress(""));
}

TEST(Compression, OutputMayEndAnywhereInTheBuffer)
{
    for (int size = 490; size < 530; ++size) {
        const std::string data = MakeNoise(size);
        CTestMedium medium;
        CTestStream writer(medium, kWriter | kLevel6);
        WriteAll(writer, data).RestartCompression();
        EXPECT_EQ(medium.m_strBytes, Compress(data)) << size;
        EXPECT_TRUE(WriteAll(writer, data).Flush().Close()) << size;

        CTestStream reader(medium, kReader | kLevel6);
        EXPECT_EQ(ReadRest(reader), data + data) << size;
    }
}

TEST(Compression, AReaderPassesRestartsWhetherOrNotItKnowsOfThem)
{
    const std::string runs(5000, 'r');
    CTestMedium medium{Compress("ab") + Compress("") + Compress(runs) + Compress("z")};
    CTestStream reader(medium, kReader | kLevel6);
    EXPECT_EQ(ReadRest(reader.Skip(2).RestartCompression()), runs + "z");
    EXPECT_EQ(reader.GetState(), CStream::eStateEnd);
}

TEST(Compression, ASecondFlushIsHarmless)
{
    CTestMedium medium;
    CTestStream writer(medium, kWriter | kLevel6);
    EXPECT_TRUE(WriteAll(writer, "before").Flush().Flush().IsGood());

    // The copy freezes the bytes at this point, so the reader meets a stream that has been flushed
    // but not completed.
    CTestMedium soFar{medium.m_strBytes};
    CTestStream early(soFar, kReader | kLevel6);
    EXPECT_EQ(ReadRest(early), "before");

    EXPECT_TRUE(WriteAll(writer, " and after").Close());
    CTestStream reader(medium, kReader | kLevel6);
    EXPECT_EQ(ReadRest(reader), "before and after");
}

TEST(Compression, DamageFailsButATailOrALengthOnlyEndsTheData)
{
    const std::string good = Compress("data");
    // The last byte belongs to the Adler-32 checksum, which for "data" is 0x0400019B, so '?'
    // (0x3F) in place of 0x9B cannot match.
    const std::string badChecksum = good.substr(0, good.size() - 1) + '?';
    // Once a stream is complete, bytes that are not zlib end the data, while a following stream
    // with a wrong checksum fails and its own "data" is held back.
    const std::tuple<std::string, int, const char*, CStream::EState> cases[] = {
        {"not zlib", -1, "", CStream::eStateFailed},
        {good + badChecksum, -1, "data", CStream::eStateFailed},
        {good + "an older tail", -1, "data", CStream::eStateEnd},
        {good + good, std::ssize(good), "data", CStream::eStateEnd},
        {good.substr(0, 2), -1, "", CStream::eStateEnd},
    };
    for (const auto& [bytes, length, data, state] : cases) {
        CTestMedium medium{bytes};
        CTestStream reader(medium, kReader | kLevel6, 0, length);
        EXPECT_EQ(ReadRest(reader), data);
        EXPECT_EQ(reader.GetState(), state);
    }
}

} // namespace

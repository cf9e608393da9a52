/*
 * Runs CBufferedStream against a CTestMedium, which can limit how much it moves at once, fail at a
 * chosen point and record the largest request. Data usually goes in through a writer and comes
 * back through a reader on the same medium, with and without kLevel6. The other tests fix the
 * state after misuse, the end of the data or a failure: a stream that is no longer good refuses
 * further work, and Close returns false.
 */
#include "foundation/streams/buffered_stream.h"

#include "foundation/streams/records.h"
#include "foundation/streams/test_stream.h"
#include "support/hex.h"

#include <gtest/gtest.h>

namespace {

TEST(BufferedStream, RefusesModesThatMakeNoSense)
{
    CTestMedium medium;
    // The mode needs exactly one direction. A writer that is not positional also has to start at
    // offset 0, whereas a plain reader may have another base.
    const std::pair<int, int> cases[] = {
        {0, 0},       {kReader | kWriter, 0}, {kReader | kText | kPositional, 0},
        {kWriter, 1}, {kWriter | 0xA000, 0},
    };
    for (const auto& [mode, baseOffset] : cases) {
        CTestStream stream(medium, mode, baseOffset);
        EXPECT_EQ(stream.GetState(), CStream::eStateFailed) << mode;
        EXPECT_FALSE(stream.Open(kReader, 0, -1)) << mode;
        // Close reports the failure but also clears it, so that the next Open succeeds.
        EXPECT_FALSE(stream.Close());
        EXPECT_TRUE(stream.Open(kReader, 0, -1)) << mode;
    }
}

TEST(BufferedStream, ASecondOpenFailsAndKeepsTheMode)
{
    CTestMedium medium;
    CTestStream stream(medium, kWriter | kText);
    EXPECT_FALSE(stream.Open(kReader, 0, -1));
    EXPECT_EQ(stream.GetState(), CStream::eStateFailed);
    // The refused call leaves text mode on and the reader flag off.
    EXPECT_EQ(stream.TestMode(kReader | kText), kText);
}

TEST(BufferedStream, StoresValuesLittleEndian)
{
    CTestMedium medium;
    CTestStream writer(medium, kWriter);
    // Strings are stored as a count and their characters, without a terminator. A null pointer is
    // stored like an empty string, and a wide string counts units, not bytes.
    writer << 'a' << int16_t{-2} << 0x01020304 << "ab" << static_cast<const char*>(nullptr) << u"ab";
    EXPECT_TRUE(CWordTriple({{1, 2, -1}}).Write(writer));
    EXPECT_TRUE(writer.Close());
    EXPECT_EQ(ToHex(medium.m_strBytes), "61 FE FF 04 03 02 01 02 00 00 00 61 62 00 00 00 00 "
                                        "02 00 00 00 61 00 62 00 01 00 02 00 FF FF");

    CTestStream reader(medium, kReader);
    char byte = 0;
    int16_t word = 0;
    int32_t value = 0;
    // The strings take 6 + 4 + 8 = 18 bytes, so skipping 21 also passes the first 3 of the 6
    // triple bytes and leaves 00 FF FF.
    CByteTriple triple;
    (reader >> byte >> word >> value).Skip(21);
    EXPECT_TRUE(triple.Read(reader));
    EXPECT_EQ(std::tuple(byte, word, value), std::tuple('a', -2, 0x01020304));
    EXPECT_EQ(ToHex(triple.m_aFields), "00 FF FF");
    EXPECT_TRUE(reader.Close());
}

// Either way the medium is asked for no more than a buffer's worth at a time.
TEST(BufferedStream, DataSurvivesAMediumThatTakesItInBits)
{
    const std::string data = MakeNoise(3000);
    for (const int level : {0, kLevel6}) {
        // A medium that takes one byte per call makes the stream repeat its requests until the
        // whole block has been moved.
        for (const int mostAtOnce : {1, 100, 512}) {
            CTestMedium medium{.m_nMostAtOnce = mostAtOnce};
            CTestStream writer(medium, kWriter | level);
            // The first 1100 bytes go in singly and the rest in one call, so both ways of writing
            // have to keep the order.
            for (const char byte : data.substr(0, 1100))
                writer.PutByte(byte);
            EXPECT_TRUE(WriteAll(writer, data.substr(1100)).Close());

            CTestStream reader(medium, kReader | level);
            std::string head(1500, 0);
            reader.Read(head.data(), 1500);
            // With kLevel6 the stream gives no position and returns 0.
            EXPECT_EQ(reader.TellRead(), level ? 0 : 1500);
            EXPECT_EQ(head + ReadRest(reader), data) << level << ' ' << mostAtOnce;
            EXPECT_EQ(reader.GetState(), CStream::eStateEnd);
            EXPECT_EQ(medium.m_nLargestRequest, CBufferedStream::kBufferSize);
        }
    }
}

TEST(BufferedStream, AReadIntoTheEndCopiesWhatThereWas)
{
    CTestMedium medium{"abcdefgh"};
    // The window starts at 2 and holds 4 bytes, "cdef", although the medium goes on.
    CTestStream reader(medium, kReader | kPositional, 2, 4);
    char text[11] = "0123456789";
    int done = -1;
    // Ten bytes are wanted and four arrive. The rest of the target keeps its old digits, also
    // after the ReadChar that follows the end.
    reader.ReadCounted(text, 10, &done).ReadChar(text[9]);
    EXPECT_STREQ(text, "cdef456789");
    EXPECT_EQ(done, 4);
    EXPECT_EQ(reader.GetState(), CStream::eStateEnd);
    EXPECT_EQ(reader.PeekByte(), -1);
    EXPECT_FALSE(reader.Close());
}

TEST(BufferedStream, NegativeAndPartialCountsAreFailedReads)
{
    // The first count is -1 and the second has only three of its four bytes. Either way the count
    // becomes 0, and the stream gives nothing more, not even the 61 that is left.
    for (const char* bytes : {"FF FF FF FF 61", "05 00 00"}) {
        CTestMedium medium{FromHex(bytes)};
        CTestStream reader(medium, kReader);
        int32_t count = 1;
        EXPECT_FALSE(reader.ReadCount(count)) << bytes;
        EXPECT_EQ(count, 0);
        EXPECT_EQ(reader.GetByte(), -1);
    }
    CTestMedium medium{"abc"};
    // The negative count is refused before the null target could matter.
    EXPECT_EQ(CTestStream(medium, kReader).Read(nullptr, -1).GetState(), CStream::eStateFailed);
}

TEST(BufferedStream, TheWrongDirectionIsABadOperation)
{
    CTestMedium medium{"abc"};
    // Each lambda has a type of its own. The plus turns them into plain function pointers, so that
    // they can share one list.
    for (const auto misuse :
         {+[](CTestStream& stream) { stream.PutByte('x'); }, +[](CTestStream& stream) { stream.WriteInt(1); },
          +[](CTestStream& stream) { stream.Flush(); }, +[](CTestStream& stream) { stream.SeekWrite(0); }}) {
        CTestStream reader(medium, kReader | kPositional);
        EXPECT_EQ(reader.GetByte(), 'a');
        misuse(reader);
        EXPECT_EQ(reader.GetState(), CStream::eStateBadOperation);
        EXPECT_EQ(reader.GetByte(), -1);
        EXPECT_EQ(reader.TellWrite(), -1);
    }
    CTestStream writer(medium, kWriter);
    // The x is still in the buffer when the wrong call comes, and Close must not write it, so the
    // medium keeps its "abc".
    EXPECT_EQ(writer.PutByte('x').GetByte(), -1);
    EXPECT_EQ(writer.GetState(), CStream::eStateBadOperation);
    EXPECT_FALSE(writer.Close());
    EXPECT_EQ(medium.m_strBytes, "abc");
}

TEST(BufferedStream, AFailureOfTheMediumShows)
{
    for (const int level : {0, kLevel6}) {
        for (const int size : {200, 100'000}) {
            CTestMedium medium{.m_nFailsAt = 100};
            CTestStream writer(medium, kWriter | level);
            // 200 bytes still fit into the buffers, so the write looks good and only Close meets
            // the failure at 100. The large block meets it while writing.
            EXPECT_EQ(WriteAll(writer, MakeNoise(size)).IsGood(), size == 200);
            EXPECT_FALSE(writer.Close());

            CTestStream reader(medium, kReader | level);
            EXPECT_EQ(reader.Skip(size).GetState(), CStream::eStateFailed);
        }
    }
}

TEST(BufferedStream, SkipStopsAfterTheDelimiterOrTheCount)
{
    CTestMedium medium{std::string(600, '.') + "\xFF" + "a\xFF" + "bc"};
    CTestStream reader(medium, kReader);
    // The delimiter 0xFF has to match the byte as 255, without being confused with -1, which means
    // no delimiter.
    EXPECT_EQ(reader.Skip(1000, 0xFF).GetByte(), 'a');
    // This passes the second 0xFF and the b. If -1 matched 0xFF, it would stop in front of the b.
    EXPECT_EQ(reader.Skip(2, -1).PeekByte(), 'c');
    // Skipping the last byte leaves the stream good. Only the next attempt finds the end.
    EXPECT_TRUE(reader.Skip(1, 'x').IsGood());
    EXPECT_EQ(reader.Skip(1).GetState(), CStream::eStateEnd);
}

TEST(BufferedStream, SeeksWithinAWindow)
{
    CTestMedium medium{MakeNoise(2000)};
    CTestStream reader(medium, kReader | kPositional, 100, 1500);
    // Each check reads one byte, which moves the position on. From 700 the next relative seek
    // starts at 701, so 10 leads to 711. Origin 3 is none of the known ones, and the position
    // becomes 0.
    const std::tuple<int, int, int> cases[] = {
        {700, 0, 700}, {10, 1, 711}, {-12, 1, 700}, {-2, 1, 699}, {-1, 2, 1499}, {5, 3, 0},
    };
    for (const auto& [offset, origin, target] : cases) {
        EXPECT_EQ(reader.SeekRead(offset, origin).TellRead(), target);
        EXPECT_EQ(static_cast<char>(reader.GetByte()), medium.m_strBytes[100 + target]) << target;
    }
    // The place just behind the last byte is a valid target. The failed read there ends the
    // stream, and a later seek does not revive it.
    EXPECT_EQ(reader.SeekRead(1500).GetByte(), -1);
    EXPECT_EQ(reader.SeekRead(0).GetState(), CStream::eStateEnd);
}

TEST(BufferedStream, RefusesSeeksThatItCannotHonour)
{
    CTestMedium medium{MakeNoise(100)};
    // The target has to lie between 0 and the length, and INT_MAX from the end must not wrap round
    // into that range. A length of -1 rules out seeking in a positional reader. Without
    // kPositional, or with kLevel6, a reader can go only to 0 and a writer nowhere.
    const std::tuple<int, int, int, int> cases[] = {
        {kReader | kPositional, 100, 101, 0},
        {kReader | kPositional, 100, -1, 0},
        {kReader | kPositional, 100, INT_MAX, 2},
        {kReader | kPositional, -1, 0, 0},
        {kReader, 100, 5, 0},
        {kReader | kPositional | kLevel6, 100, 5, 0},
        {kWriter, 0, 0, 0},
        {kWriter | kPositional, 0, -1, 0},
        {kWriter | kPositional | kLevel6, 0, 0, 0},
    };
    for (const auto& [mode, length, offset, origin] : cases) {
        CTestStream stream(medium, mode, 0, length);
        mode& kReader ? stream.SeekRead(offset, origin) : stream.SeekWrite(offset, origin);
        EXPECT_EQ(stream.GetState(), CStream::eStateBadOperation) << mode << ' ' << offset;
    }
}

// A reader that is not positional names no medium position but 0, so at another base offset it can go back
// only as far as its buffer reaches.
TEST(BufferedStream, AnyReaderCanRewindUnlessItsMediumCannot)
{
    const std::string data = MakeNoise(2000);
    const std::tuple<int, int, int, bool> cases[] = {
        {0, 0, 10, true}, {0, 0, 1200, true},  {4, 0, 0, true},
        {4, 0, 10, true}, {4, 0, 1200, false}, {4, kPositional, 1200, true},
    };
    for (const int level : {0, kLevel6}) {
        for (const auto& [base, mode, distance, honoured] : cases) {
            CTestMedium medium{std::string(base, '.')};
            medium.m_nPosition = base;
            CTestStream writer(medium, kWriter | level);
            WriteAll(writer, data).Close();

            // Writing moved the medium on, so it is put back to where the data starts.
            medium.m_nPosition = base;
            CTestStream reader(medium, kReader | level | mode, base, std::ssize(medium.m_strBytes) - base);
            reader.Skip(distance).SeekRead(0);
            EXPECT_EQ(reader.GetState(), honoured ? CStream::eStateGood : CStream::eStateBadOperation)
                << level << ' ' << base << ' ' << distance;
            // After a refused rewind the stream gives no data at all, not the part that follows
            // the skipped bytes.
            EXPECT_EQ(ReadRest(reader), honoured ? data : "");
        }
    }
}

TEST(BufferedStream, APositionalWriterPatchesAndGoesOn)
{
    CTestMedium medium;
    CTestStream writer(medium, kWriter | kPositional);
    // The a goes to 1 and leaves the position at 2, so one step further puts the b at 3.
    WriteAll(writer, std::string(600, '.')).SeekWrite(1).PutByte('a').SeekWrite(1, 1).PutByte('b');
    // The end is the furthest point written, 600, and not the place behind the last patch.
    EXPECT_EQ(writer.SeekWrite(0, 2).TellWrite(), 600);
    EXPECT_TRUE(writer.PutByte('c').Close());
    EXPECT_EQ(medium.m_strBytes, ".a.b" + std::string(596, '.') + "c");
}

} // namespace

/*
 * Tests a stream over a block of memory that the caller owns. The stream works through pointers to
 * the caller's block pointer and used size, so a flush can replace the block and update both. The
 * fixture holds these two variables, and successive streams in a test carry on from what the last
 * one left there.
 */
#include "foundation/streams/memory_stream.h"

#include "foundation/streams/test_stream.h"

#include <gtest/gtest.h>

namespace {

class MemoryStream : public testing::Test {
protected:
    // The block may be one that a stream allocated, so streams have to allocate with new[] for
    // this to match.
    ~MemoryStream() override { delete[] m_pBlock; }

    void SetBlock(std::string_view bytes, int capacity)
    {
        m_pBlock = new char[capacity]{};
        m_nSize = static_cast<int>(bytes.copy(m_pBlock, capacity));
    }
    std::string GetUsed() const { return {m_pBlock, m_pBlock + m_nSize}; }

    char* m_pBlock = nullptr;
    // A null block has to count as empty despite this stale size, or the first test would not end
    // at 3000.
    int m_nSize = 99;
};

TEST_F(MemoryStream, AnEmptyBlockGrowsInStepsOf2048)
{
    const std::string data = MakeNoise(4096);
    CMemoryStream writer(&m_pBlock, &m_nSize, kWriter);
    const char* block = WriteAll(writer, data.substr(0, 3000)).Flush().IsGood() ? m_pBlock : nullptr;
    EXPECT_EQ(m_nSize, 3000);
    WriteAll(writer, data.substr(3000)).Flush();
    // Two steps of 2048 make 4096, so the data fits exactly and the block stays put until one more
    // byte is written.
    EXPECT_EQ(m_pBlock, block);
    writer.PutByte('x').Flush();
    EXPECT_NE(m_pBlock, block);
    EXPECT_EQ(GetUsed(), data + 'x');
}

TEST_F(MemoryStream, ANullBlockHasNoCapacityWhateverTheLength)
{
    CMemoryStream writer(&m_pBlock, &m_nSize, kWriter, 1000, 100);
    EXPECT_TRUE(WriteAll(writer, MakeNoise(512)).Close());
    // Steps of 100 reach 600 for 512 bytes, and the 88 bytes left over are zero.
    EXPECT_EQ(std::string(m_pBlock, 600), MakeNoise(512) + std::string(88, 0));
}

TEST_F(MemoryStream, AWriterAppendsUnlessItIsPositional)
{
    SetBlock("abcde", 5);
    CMemoryStream(&m_pBlock, &m_nSize, kWriter, -1, 3).PutByte('f');
    // Writing at offset 7 of six used bytes makes the size 8 and leaves a zero in the gap at
    // offset 6.
    CMemoryStream(&m_pBlock, &m_nSize, kWriter | kPositional, -1, 3).PutByte('A').SeekWrite(7).PutByte('h');
    EXPECT_EQ(GetUsed(), std::string("Abcdef\0h", 8));
}

TEST_F(MemoryStream, ABlockThatCannotGrowStaysAsItWas)
{
    SetBlock("abc", 5);
    CMemoryStream writer(&m_pBlock, &m_nSize, kWriter, 5);
    EXPECT_TRUE(WriteAll(writer, "de").Flush().IsGood());
    EXPECT_EQ(writer.PutByte('f').Flush().GetState(), CStream::eStateFailed);
    EXPECT_EQ(GetUsed(), "abcde");

    CMemoryStream far(&m_pBlock, &m_nSize, kWriter | kPositional, 5, 100);
    // A byte at INT_MAX would need a size that an int cannot hold, so this fails although a growth
    // step is given.
    EXPECT_FALSE(far.SeekWrite(INT_MAX).PutByte('x').Close());
    EXPECT_EQ(GetUsed(), "abcde");
}

TEST_F(MemoryStream, AReaderEndsWithTheUsedBytesAndCanRewind)
{
    const std::string data = MakeNoise(2000);
    SetBlock(data, 3000);
    // Whether or not a length is given, reading stops at the 2000 used bytes and not at the
    // capacity of 3000.
    for (const int length : {-1, 3000}) {
        CMemoryStream reader(&m_pBlock, &m_nSize, kReader, length);
        EXPECT_EQ(ReadRest(reader.Skip(600).SeekRead(0)), data);
        EXPECT_EQ(reader.GetState(), CStream::eStateEnd);
    }
}

TEST_F(MemoryStream, NeedsBothVariables)
{
    EXPECT_EQ(CMemoryStream(nullptr, &m_nSize, kReader).GetState(), CStream::eStateFailed);
    EXPECT_EQ(CMemoryStream(&m_pBlock, nullptr, kWriter).GetState(), CStream::eStateFailed);
}

} // namespace

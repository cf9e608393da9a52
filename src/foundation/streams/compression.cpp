/*
 * Runs zlib between a buffered stream and its medium, 512 compressed bytes at a time. The writing
 * side collects output in its own buffer and pushes it to the medium when that is full or a flush
 * is asked for. The reading side is fed by its caller: it expands what input it has, and asks for
 * more by returning no bytes with a good state. It steps from one zlib stream to the next by
 * itself.
 */
#include "foundation/streams/compression.h"

#include "foundation/allocation.h"

namespace {

constexpr uLong kZlibHeaderSize = 2;

} // namespace

bool CDeflater::Start(int level)
{
    // The tables of a deflater take a quarter of a megabyte, which is cheaper to have from our own heap.
    m_Stream.zalloc = [](void*, uInt count, uInt size) { return AllocateBlock(GetBlockSize(count, size)); };
    // Both functions must be set before deflateInit, which already allocates through them.
    m_Stream.zfree = [](void*, void* block) { FreeBlock(block); };
    EmptyBuffer();
    return deflateInit(&m_Stream, level) == Z_OK;
}

bool CDeflater::Restart()
{
    EmptyBuffer();
    return deflateReset(&m_Stream) == Z_OK;
}

CStream::EState CDeflater::Deflate(std::span<const uint8_t> data, int flush, CBufferedStream& medium)
{
    m_Stream.next_in = data.data();
    m_Stream.avail_in = static_cast<uInt>(data.size());
    for (;;) {
        // Z_BUF_ERROR only says that there was nothing to do, as in a second flush.
        const int result = deflate(&m_Stream, flush);
        if (result == Z_STREAM_ERROR)
            return CStream::eStateFailed;

        // Room left over means zlib has nothing more to give. A flush yielding 1200 bytes into an
        // empty buffer goes out as 512, 512 and 176; only the third pass is done.
        const bool done = m_Stream.avail_out != 0 || result == Z_STREAM_END;
        if (done && flush == Z_NO_FLUSH)
            return CStream::eStateGood;
        const CStream::EState state = WriteOutput(medium);
        if (done || state != CStream::eStateGood)
            return state;
    }
}

CStream::EState CDeflater::WriteOutput(CBufferedStream& medium)
{
    for (const uint8_t* next = m_aBuffer; next != m_Stream.next_out;) {
        // The medium may take less than it is offered, so each pass advances by what it took.
        int count = static_cast<int>(m_Stream.next_out - next);
        const CStream::EState state = medium.WriteRaw(next, count, CBufferedStream::kCurrentPosition);
        if (state != CStream::eStateGood)
            return state;
        next += count;
    }
    EmptyBuffer();
    return CStream::eStateGood;
}

void CDeflater::EmptyBuffer()
{
    m_Stream.next_out = m_aBuffer;
    m_Stream.avail_out = sizeof m_aBuffer;
}

bool CInflater::Start()
{
    return inflateInit(&m_Stream) == Z_OK;
}

void CInflater::Rewind()
{
    inflateReset(&m_Stream);
    // inflateReset leaves the input fields alone, and stale bytes would be taken for the start of
    // the first stream.
    m_Stream.avail_in = 0;
    m_nInputTotal = 0;
    m_nFirstStreamSize = -1;
}

CStream::EState CInflater::Inflate(uint8_t* destination, int& count)
{
    const int room = count;
    m_Stream.next_out = destination;
    m_Stream.avail_out = room;
    for (;;) {
        const int result = inflate(&m_Stream, Z_NO_FLUSH);
        count = room - static_cast<int>(m_Stream.avail_out);
        if (result == Z_OK || result == Z_BUF_ERROR)
            return CStream::eStateGood;
        if (result != Z_STREAM_END) {
            // Whatever follows a complete zlib stream without being one is not part of the data.
            count = 0;
            // The reset after each stream zeroes total_in. Trailing bytes that fail the header
            // check leave it at 2, which is the end; an error further in is a failure.
            return IsBetweenStreams() ? CStream::eStateEnd : CStream::eStateFailed;
        }
        // This must be read before the reset below clears total_out.
        if (m_nFirstStreamSize < 0)
            m_nFirstStreamSize = static_cast<int64_t>(m_Stream.total_out);
        inflateReset(&m_Stream);
        if (count > 0)
            return CStream::eStateGood;
    }
}

bool CInflater::IsBetweenStreams() const
{
    return m_nFirstStreamSize >= 0 && m_Stream.total_in <= kZlibHeaderSize;
}

void CInflater::SupplyInput(int count)
{
    m_Stream.next_in = m_aBuffer;
    m_Stream.avail_in = count;
    m_nInputTotal += count;
}

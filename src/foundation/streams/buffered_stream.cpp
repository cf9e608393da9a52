/*
 * Puts a buffer between callers and a medium for one direction, reading or writing, with optional
 * zlib compression. Reads empty the buffer, and FillBuffer refills it from the medium or through
 * the inflater; writes fill it, and FlushBuffer empties it to the medium or through the deflater.
 * The stream position is m_nBufferStart + m_nPosition, counted in uncompressed bytes. After Open,
 * bytes written may stay in the buffer until it is full or until Flush, SeekWrite or Close sends
 * them on.
 */
#include "foundation/streams/buffered_stream.h"

#include "foundation/streams/compression.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

namespace {

template <class Char>
CBufferedStream& WriteText(CBufferedStream& stream, const Char* text)
{
    // The NUL is not written, and a null text is written like an empty one, as a count of 0.
    const int length = text ? static_cast<int>(std::char_traits<Char>::length(text)) : 0;
    return (stream << length).Write(text, length * static_cast<int>(sizeof(Char)));
}

} // namespace

CBufferedStream::CBufferedStream() = default;

CBufferedStream::CBufferedStream(int mode, int baseOffset, int length)
{
    Open(mode, baseOffset, length);
}

CBufferedStream::~CBufferedStream() = default;

bool CBufferedStream::Open(int mode, int baseOffset, int length)
{
    const bool reads = mode & eModeRead;
    const bool writes = mode & eModeWrite;
    // Equal flags mean both directions or neither, and exactly one is needed. A base offset is for
    // reading only.
    if (reads == writes || ((mode & eModeText) && (mode & eModePositional)) || (writes && baseOffset != 0))
        return Fail();
    if (!CStream::Open(mode))
        return false;

    m_pBuffer = std::make_unique_for_overwrite<uint8_t[]>(kBufferSize);
    // When reading, the limit is the end of the valid bytes, and 0 makes the first read refill.
    // When writing, it is the end of the room.
    m_nLimit = reads ? 0 : kBufferSize;
    m_nPosition = 0;
    m_nBufferStart = 0;
    m_nBaseOffset = baseOffset;
    m_nLength = length;
    if (!IsCompressed())
        return true;

    if (reads) {
        m_pInflater = std::make_unique<CInflater>();
        return m_pInflater->Start() || Fail();
    }
    m_pDeflater = std::make_unique<CDeflater>();
    return m_pDeflater->Start(mode >> kLevelShift) || Fail();
}

bool CBufferedStream::Close()
{
    if (IsGood() && TestMode(eModeWrite))
        FlushBuffer(Z_FINISH);
    m_pDeflater.reset();
    m_pInflater.reset();
    m_pBuffer.reset();

    // Taken after the last flush, so that its failure counts, and before CStream::Close, whose
    // outcome is not part of the result.
    const bool good = IsGood();
    CStream::Close();
    return good;
}

CBufferedStream& CBufferedStream::Flush()
{
    if (Allows(eModeWrite))
        FlushBuffer(Z_FULL_FLUSH);
    return *this;
}

CBufferedStream& CBufferedStream::RestartCompression()
{
    if (IsGood() && TestMode(eModeWrite) && IsCompressed()) {
        // The running compressed stream has to be finished before the deflater can begin another.
        FlushBuffer(Z_FINISH);
        if (!m_pDeflater->Restart())
            SetState(eStateBadOperation);
    }
    return *this;
}

CBufferedStream& CBufferedStream::Read(void* destination, int count)
{
    int done = 0;
    return ReadCounted(destination, count, &done);
}

CBufferedStream& CBufferedStream::ReadCounted(void* destination, int count, int* done)
{
    *done = 0;
    if (count < 0 && IsGood())
        SetState(eStateFailed);
    while (*done < count && CanRead()) {
        // With 4 bytes left in the buffer, a read of 10 copies those 4, and then goes round again
        // for the other 6.
        const int part = std::min(m_nLimit - m_nPosition, count - *done);
        std::memcpy(static_cast<uint8_t*>(destination) + *done, &m_pBuffer[m_nPosition], part);
        m_nPosition += part;
        *done += part;
    }
    return *this;
}

bool CBufferedStream::ReadCount(int32_t& count)
{
    if (ReadInt(count) && count < 0)
        SetState(eStateFailed);
    // A caller that loops up to the count then does nothing after a failure.
    if (IsFailed())
        count = 0;
    return IsGood();
}

bool CBufferedStream::ReadExpected(int32_t expected)
{
    int32_t value = 0;
    return ReadInt(value) && value == expected;
}

// Passes over at most `count` bytes and stops early behind the first delimiter, which is consumed
// too. A delimiter outside 0 to 255 equals no byte, so then only the count ends it.
CBufferedStream& CBufferedStream::Skip(int count, int delimiter)
{
    while (count > 0 && CanRead()) {
        const uint8_t* first = &m_pBuffer[m_nPosition];
        const uint8_t* last = first + std::min(m_nLimit - m_nPosition, count);
        const int passed = static_cast<int>(std::find(first, last, delimiter) - first);
        m_nPosition += passed;
        if (first + passed != last) {
            ++m_nPosition;
            break;
        }
        count -= passed;
    }
    return *this;
}

bool CBufferedStream::VerifyToEnd()
{
    // Declares the whole buffer read, so the rest of the data passes through, and is decompressed
    // if need be, without being copied out.
    while (CanRead())
        m_nPosition = m_nLimit;
    return GetState() == eStateEnd && (!m_pInflater || m_pInflater->IsBetweenStreams());
}

CBufferedStream& CBufferedStream::PutByte(char byte)
{
    if (CanWrite()) {
        m_pBuffer[m_nPosition] = byte;
        Advance(1);
    }
    return *this;
}

CBufferedStream& CBufferedStream::Write(const void* source, int count)
{
    if (count < 0 && IsGood())
        SetState(eStateFailed);
    for (int done = 0; done < count && CanWrite();) {
        const int part = std::min(m_nLimit - m_nPosition, count - done);
        std::memcpy(&m_pBuffer[m_nPosition], static_cast<const uint8_t*>(source) + done, part);
        Advance(part);
        done += part;
        if (m_nPosition == m_nLimit)
            FlushBuffer(Z_NO_FLUSH);
    }
    return *this;
}

CBufferedStream& CBufferedStream::operator<<(const char* text)
{
    return WriteText(*this, text);
}

CBufferedStream& CBufferedStream::operator<<(const char16_t* text)
{
    return WriteText(*this, text);
}

CBufferedStream& CBufferedStream::SeekRead(int offset, int origin)
{
    // Going back to the start is open to sequential and compressed readers too; other targets need
    // a positional, uncompressed one.
    const bool rewinds = offset == 0 && origin == eOriginStart;
    const bool allowed = TestMode(eModeRead) && (rewinds || (TestMode(eModePositional) && !IsCompressed()));
    const int64_t target = GetSeekTarget(offset, origin);
    const bool buffered = target >= m_nBufferStart && target < m_nBufferStart + m_nLimit;
    if (!allowed || target < 0 || target > m_nLength || (!buffered && !CanRewindMedium())) {
        SetState(eStateBadOperation);
    } else if (buffered) {
        // With a buffer that starts at 4096, target 5000 is just position 904, and the medium is
        // left alone.
        m_nPosition = static_cast<int>(target - m_nBufferStart);
    } else {
        // An empty buffer at the new start makes the next read refill from there.
        m_nBufferStart = target;
        m_nPosition = m_nLimit = 0;
        if (m_pInflater)
            m_pInflater->Rewind();
    }
    return *this;
}

CBufferedStream& CBufferedStream::SeekWrite(int offset, int origin)
{
    const bool allowed = TestMode(eModeWrite) && TestMode(eModePositional) && !IsCompressed();
    const int64_t target = GetSeekTarget(offset, origin);
    if (!allowed || target < 0 || target > INT_MAX) {
        SetState(eStateBadOperation);
    } else {
        // The buffered bytes belong to the old position, so they must leave before m_nBufferStart
        // changes.
        FlushBuffer(Z_SYNC_FLUSH);
        m_nBufferStart = target;
        m_nPosition = 0;
    }
    return *this;
}

// Carries on where the other stream stands, by taking its unread bytes, its position and its
// inflater, which holds the state of the decompression. This stream must be open already, since
// the bytes go into its buffer. The other one is left with nothing unread.
void CBufferedStream::ReadOnFrom(CBufferedStream& other)
{
    if (!other.m_pBuffer)
        return;
    m_nLimit = other.m_nLimit - other.m_nPosition;
    std::memcpy(m_pBuffer.get(), &other.m_pBuffer[other.m_nPosition], m_nLimit);
    m_nPosition = 0;
    m_nBufferStart = other.m_nBufferStart + other.m_nPosition;
    if (other.m_pInflater)
        m_pInflater = std::move(other.m_pInflater);
    other.m_nPosition = other.m_nLimit;
}

bool CBufferedStream::PrepareToRead()
{
    if (Allows(eModeRead) && m_nPosition == m_nLimit)
        FillBuffer();
    return IsGood();
}

bool CBufferedStream::CanWrite()
{
    if (Allows(eModeWrite) && m_nPosition == m_nLimit)
        FlushBuffer(Z_NO_FLUSH);
    return IsGood();
}

bool CBufferedStream::Allows(EMode direction)
{
    // A stream that is already not good keeps its state; only a good one used in the wrong
    // direction is marked as a bad operation.
    return IsGood() && (TestMode(direction) || Fail(eStateBadOperation));
}

int CBufferedStream::Tell(EMode direction) const
{
    if (!TestMode(direction))
        return -1;
    return IsCompressed() ? 0 : static_cast<int>(m_nBufferStart + m_nPosition);
}

// A refill that is not positional names no medium position but 0, and otherwise reads on from wherever the
// medium stands. So at another base offset it can only go back to the start while it has read nothing.
bool CBufferedStream::CanRewindMedium() const
{
    const bool untouched =
        m_nBufferStart + m_nLimit == 0 && (!m_pInflater || m_pInflater->GetInputTotal() == 0);
    return TestMode(eModePositional) || m_nBaseOffset == 0 || untouched;
}

// The result is 64 bits wide and unchecked; the callers test its range before they narrow it.
int64_t CBufferedStream::GetSeekTarget(int offset, int origin) const
{
    switch (origin) {
    case eOriginStart:
        return offset;
    case eOriginCurrent:
        return m_nBufferStart + m_nPosition + offset;
    case eOriginEnd:
        return int64_t{m_nLength} + offset;
    default:
        return 0;
    }
}

void CBufferedStream::Advance(int written)
{
    m_nPosition += written;
    // The length follows the position up but never down: at length 100, a write that ends at 40
    // leaves 100, and one that ends at 120 makes it 120.
    m_nLength = static_cast<int>(std::clamp<int64_t>(m_nBufferStart + m_nPosition, m_nLength, INT_MAX));
}

// Unread bytes stay, so that a 16-bit unit may straddle two refills.
void CBufferedStream::FillBuffer()
{
    const int kept = m_nLimit - m_nPosition;
    std::memmove(m_pBuffer.get(), m_pBuffer.get() + m_nPosition, kept);
    m_nBufferStart += m_nPosition;
    m_nPosition = 0;

    uint8_t* room = &m_pBuffer[kept];
    int count = kBufferSize - kept;
    // `count` goes in as the room and comes back as the bytes received. With 1 byte kept from
    // position 99, the buffer now starts at 99 and the medium is read at 100.
    SetState(IsCompressed() ? ReadCompressed(room, count) : ReadWindow(room, count, m_nBufferStart + kept));
    m_nLimit = kept + count;
}

// Reads the medium at an offset within the stream's window, and never beyond the window.
CStream::EState CBufferedStream::ReadWindow(uint8_t* destination, int& count, int64_t offset)
{
    // A negative length sets no bound. With length 100 and offset 90 at most 10 bytes are read,
    // and at offset 100 none, which is the end.
    if (m_nLength >= 0)
        count = static_cast<int>(std::clamp<int64_t>(m_nLength - offset, 0, count));
    if (count == 0)
        return eStateEnd;

    // Naming position 0 even for a sequential reader is what rewinds the medium.
    const int64_t position = m_nBaseOffset + offset;
    const bool named = TestMode(eModePositional) || position == 0;
    return ReadRaw(destination, count, named ? static_cast<int>(position) : kCurrentPosition);
}

CStream::EState CBufferedStream::ReadCompressed(uint8_t* destination, int& count)
{
    for (const int room = count;; count = room) {
        EState state = m_pInflater->Inflate(destination, count);
        // A good state without output means that the inflater wants more input. The next input is
        // read at the total of compressed bytes so far, and `count` is set back to the full room
        // for another try.
        if (state != eStateGood || count > 0)
            return state;

        int input = kBufferSize;
        state = ReadWindow(m_pInflater->GetInputBuffer(), input, m_pInflater->GetInputTotal());
        if (state != eStateGood)
            return state;
        m_pInflater->SupplyInput(input);
    }
}

void CBufferedStream::FlushBuffer(int flush)
{
    if (IsCompressed()) {
        // The deflater takes the whole buffer at once, so the position returns to 0 whatever the
        // flush mode.
        SetState(m_pDeflater->Deflate({m_pBuffer.get(), static_cast<size_t>(m_nPosition)}, flush, *this));
        m_nBufferStart += m_nPosition;
        m_nPosition = 0;
    } else {
        WritePlain(flush);
    }
    if (flush != Z_NO_FLUSH)
        FlushRaw();
}

// The medium may take less than it is offered. Without a flush, any room gained is enough.
void CBufferedStream::WritePlain(int flush)
{
    while (m_nPosition > 0 && IsGood()) {
        int count = m_nPosition;
        const int position = TestMode(eModePositional) ? static_cast<int>(m_nBufferStart) : kCurrentPosition;
        // `count` comes back as what was taken. If 60 of 100 bytes go out, the start moves on by
        // 60 and the other 40 move to the front.
        SetState(WriteRaw(m_pBuffer.get(), count, position));
        m_nBufferStart += count;
        m_nPosition -= count;
        std::memmove(m_pBuffer.get(), m_pBuffer.get() + count, m_nPosition);
        if (flush == Z_NO_FLUSH)
            break;
    }
}

#pragma once

#include "foundation/guid.h"
#include "foundation/str.h"
#include "foundation/streams/stream.h"

#include <bit>
#include <cstdint>
#include <memory>

class CDeflater;
class CInflater;

static_assert(std::endian::native == std::endian::little, "Values are stored as they lie in memory.");

// A stream with a buffer, optional zlib compression and typed reads and writes, over a medium that a
// derived class supplies through three raw operations. The destructor of that class must call Close,
// since the medium is gone by the time this one runs.
// Nothing points into the object itself, so it may be moved as bytes.
class CBufferedStream : public CStream {
public:
    // The medium, and zlib, are given or asked for at most this much at a time, in either direction.
    static constexpr int kBufferSize = 512;
    static constexpr int kEndOfData = -1;
    static constexpr int kNoLength = -1;
    static constexpr int kNoDelimiter = -1;
    static constexpr int kCurrentPosition = -1;

    enum EOrigin { eOriginStart, eOriginCurrent, eOriginEnd };

    enum ELineFlag {
        eLineCollapseSpace = 0x01, // trims the line, makes each run of space one blank, skips empty lines
        eLineQuotes = 0x02,        // text in double quotes is kept as it is, line feeds included
        eLineComments = 0x04,      // "//" starts a comment: at a line's start, or anywhere with the next
        eLineBlockComments = 0x08, // "/*" starts a comment, which may span lines
    };

    ~CBufferedStream() override;

    // A reader sees a window of the medium, `length` bytes from `baseOffset`; a writer starts at 0.
    bool Open(int mode, int baseOffset, int length);

    // False unless the stream was good to the end: for a writer, when everything reached the medium.
    bool Close() override;

    int GetBaseOffset() const { return m_nBaseOffset; }
    int GetLength() const { return m_nLength; }

    // Hands everything written so far to the medium.
    CBufferedStream& Flush();

    // A compressed writer completes its zlib stream and starts another. A reader passes from one zlib
    // stream to the next by itself, so it need not know where the writer did this.
    CBufferedStream& RestartCompression();

    // These two give 0 to 255, or kEndOfData.
    int GetByte() { return CanRead() ? m_pBuffer[m_nPosition++] : kEndOfData; }
    int PeekByte() { return CanRead() ? m_pBuffer[m_nPosition] : kEndOfData; }

    // A read that runs into the end copies what there was. ReadChar then leaves its argument alone.
    CBufferedStream& ReadChar(char& character) { return *this >> character; }
    CBufferedStream& Read(void* destination, int count);
    CBufferedStream& ReadBytes(void* destination, int count) { return Read(destination, count); }
    CBufferedStream& ReadCounted(void* destination, int count, int* done);
    bool ReadInt(int32_t& value) { return (*this >> value).IsGood(); }
    CBufferedStream& operator>>(char& value) { return Read(&value, sizeof value); }
    CBufferedStream& operator>>(int16_t& value) { return Read(&value, sizeof value); }
    CBufferedStream& operator>>(int32_t& value) { return Read(&value, sizeof value); }
    CBufferedStream& operator>>(uint32_t& value) { return Read(&value, sizeof value); }

    // Reads a stored count or length; a negative one fails the stream. The count is 0 after a failure.
    // It may still promise more than the stream holds, so allocate as the data arrives.
    bool ReadCount(int32_t& count);

    // Reads a magic number or a version. Another value gives false, but is no failure of the stream.
    bool ReadExpected(int32_t expected);

    // Passes over `count` bytes, or fewer when the delimiter is among them; that is consumed too.
    CBufferedStream& Skip(int count, int delimiter = kNoDelimiter);

    // Passes over the rest of the data, and tells whether all of it was sound. Only this makes sure of
    // compressed data: its checksum comes last, and a reader delivers what it can of a stream that is cut
    // off.
    bool VerifyToEnd();

    CBufferedStream& PutByte(char byte);
    CBufferedStream& Write(const void* source, int count);
    CBufferedStream& WriteBytes(const void* source, int count) { return Write(source, count); }
    bool WriteInt(int32_t value) { return (*this << value).IsGood(); }
    CBufferedStream& operator<<(char value) { return Write(&value, sizeof value); }
    CBufferedStream& operator<<(int16_t value) { return Write(&value, sizeof value); }
    CBufferedStream& operator<<(int32_t value) { return Write(&value, sizeof value); }
    CBufferedStream& operator<<(uint32_t value) { return Write(&value, sizeof value); }

    // A text is stored as its length and its characters, without a terminator. Null counts as empty.
    CBufferedStream& operator<<(const char* text);
    CBufferedStream& operator<<(const char16_t* text);

    // These give -1 on a stream of the other direction, and 0 on a compressed one.
    int TellRead() const { return Tell(eModeRead); }
    int TellWrite() const { return Tell(eModeWrite); }

    // Seeking needs eModePositional and no compression, except that any reader can go back to its start.
    CBufferedStream& SeekRead(int offset, int origin = eOriginStart);
    CBufferedStream& SeekWrite(int offset, int origin = eOriginStart);

    // The header must come before any data has left the buffer. A null GUID, an empty name and a value
    // of 0 are left out, and without all three there is no header.
    CBufferedStream& WriteHeader(const GUID* guid, const char* name, int32_t value, bool restart = true);

    // Gives the header's flag byte. Absent fields come back as zero or empty. Where there is no header
    // four bytes are consumed all the same, and the last of them is the result.
    int ReadHeader(GUID* guid, CStr* name, int32_t* value);

    // These store at most size - 1 characters and a terminator. Text that the end of the data cuts off
    // is delivered with the stream still good, and the next call reports the end.
    // `flags` are ELineFlag values; `lineCounter` goes up for each line feed read.
    CBufferedStream& ReadLine(char* text, int size, unsigned flags, int* lineCounter = nullptr);
    CBufferedStream& ReadLineW(char16_t* text, int size, unsigned flags, int* lineCounter = nullptr);
    CBufferedStream& ReadUntil(char* text, int size, char delimiter);
    CBufferedStream& ReadUntilW(char16_t* text, int size, char16_t delimiter);

    void SkipWhiteSpace();
    void SkipWhiteSpaceW();
    CBufferedStream& ReadWideChar(char16_t& unit);

    // Gives 0xFFFF when just one byte is left, and kEndOfData when there is none.
    int PeekWideChar();

    // The medium. `count` is the number of bytes wanted, and comes back as the number done; `position`
    // is absolute, or kCurrentPosition. A read that finds nothing gives eStateEnd.
    virtual EState ReadRaw(void* destination, int& count, int position) = 0;
    virtual EState WriteRaw(const void* source, int& count, int position) = 0;
    virtual EState FlushRaw() = 0;

protected:
    CBufferedStream();
    CBufferedStream(int mode, int baseOffset, int length);

    void SetLength(int length) { m_nLength = length; }

    // Reads on where another reader of the same medium and window stands: from what it has buffered and not
    // delivered, and, when compressed, from its place in the zlib data.
    void ReadOnFrom(CBufferedStream& other);

    // Consumes a header if the reader stands at one.
    void SkipHeader();

private:
    // When this is true, the buffer holds at least one unread byte.
    bool CanRead()
    {
        return (m_nPosition < m_nLimit && GetState() == eStateGood && TestMode(eModeRead)) || PrepareToRead();
    }

    bool PrepareToRead();
    bool CanWrite();
    bool Allows(EMode direction);
    bool IsCompressed() const { return TestMode(eModeLevelMask) != 0; }
    int Tell(EMode direction) const;
    bool CanRewindMedium() const;
    int64_t GetSeekTarget(int offset, int origin) const;
    void Advance(int written);

    void FillBuffer();
    EState ReadWindow(uint8_t* destination, int& count, int64_t offset);
    EState ReadCompressed(uint8_t* destination, int& count);

    // `flush` is one of zlib's values.
    void FlushBuffer(int flush);
    void WritePlain(int flush);

    std::unique_ptr<uint8_t[]> m_pBuffer;
    int m_nLimit = 0;           // the end of a reader's valid bytes, or of a writer's room
    int m_nPosition = 0;        // the next byte of the buffer to read or write
    int64_t m_nBufferStart = 0; // the offset of the buffer in the uncompressed data
    int m_nLength = kNoLength;  // a compressed reader counts this in compressed bytes
    int m_nBaseOffset = 0;
    std::unique_ptr<CDeflater> m_pDeflater;
    std::unique_ptr<CInflater> m_pInflater;
};

#pragma once

#include "foundation/streams/buffered_stream.h"

#include <cstdint>
#include <span>

#define ZLIB_CONST
#include <zlib.h>

// What the two directions share: zlib's record, which must not move, and a buffer of compressed bytes.
class CZlibCodec {
public:
    CZlibCodec(const CZlibCodec&) = delete;
    CZlibCodec& operator=(const CZlibCodec&) = delete;

protected:
    CZlibCodec() = default;
    ~CZlibCodec() = default;

    z_stream m_Stream{};
    uint8_t m_aBuffer[CBufferedStream::kBufferSize]{};
};

// Compresses the data of a writer into a sequence of complete zlib streams.
class CDeflater : CZlibCodec {
public:
    ~CDeflater() { deflateEnd(&m_Stream); }

    bool Start(int level);

    // Starts the next zlib stream, after Z_FINISH has completed one.
    bool Restart();

    // Takes all of the data. Output reaches the medium when the buffer is full or `flush` asks for it.
    CStream::EState Deflate(std::span<const uint8_t> data, int flush, CBufferedStream& medium);

private:
    CStream::EState WriteOutput(CBufferedStream& medium);
    void EmptyBuffer();
};

// Expands a sequence of zlib streams as if it were one.
class CInflater : CZlibCodec {
public:
    ~CInflater() { inflateEnd(&m_Stream); }

    bool Start();

    // Forgets all input, to begin again with the first zlib stream.
    void Rewind();

    // `count` is the room, and comes back as the bytes made. No bytes and eStateGood ask for input.
    CStream::EState Inflate(uint8_t* destination, int& count);

    // Whether a zlib stream is complete, checksum and all, and no other has got beyond its header.
    bool IsBetweenStreams() const;

    // Input is put into this buffer and then announced.
    uint8_t* GetInputBuffer() { return m_aBuffer; }
    void SupplyInput(int count);
    int64_t GetInputTotal() const { return m_nInputTotal; }

    // The bytes that the first zlib stream expanded to, or -1 while it goes on.
    int64_t GetFirstStreamSize() const { return m_nFirstStreamSize; }

private:
    int64_t m_nInputTotal = 0;
    int64_t m_nFirstStreamSize = -1;
};

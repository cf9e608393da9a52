/*
 * Backs a buffered stream with a plain string, so that a test decides how few bytes each raw call
 * moves and from which position on it fails. The stream holds the medium by reference, so the
 * medium must outlive it; raw calls advance its position and record the largest request, which can
 * be read afterwards. The functions at the end make test bytes and pass them through the buffered
 * interface.
 */
#pragma once

#include "foundation/streams/buffered_stream.h"

#include <algorithm>
#include <climits>
#include <string>

constexpr int kReader = CStream::eModeRead;
constexpr int kWriter = CStream::eModeWrite;
constexpr int kPositional = CStream::eModePositional;
constexpr int kText = CStream::eModeText;
constexpr int kNoHeader = CStream::eModeNoHeader;
constexpr int kLevel6 = 6 << CStream::kLevelShift;

// A medium that can be as awkward as a real one.
struct CTestMedium {
    std::string m_strBytes{};
    int m_nMostAtOnce = INT_MAX;
    int m_nFailsAt = INT_MAX; // The first position that cannot be read or written.
    int m_nPosition = 0;
    int m_nLargestRequest = 0;
};

class CTestStream : public CBufferedStream {
public:
    CTestStream(CTestMedium& medium, int mode, int baseOffset = 0, int length = kNoLength)
        : CBufferedStream(mode, baseOffset, length), m_Medium(medium)
    {
    }
    // Closing here, not in the base destructor, lets a raw call made on the way still reach the
    // overrides below.
    ~CTestStream() override { CBufferedStream::Close(); }

    EState ReadRaw(void* destination, int& count, int position) override
    {
        if (!Begin(count, position))
            return eStateFailed;
        // At the end of the string copy yields 0 bytes, which becomes the end state; a position
        // beyond the end makes it throw.
        count =
            static_cast<int>(m_Medium.m_strBytes.copy(static_cast<char*>(destination), count, Position()));
        Position() += count;
        return count > 0 ? eStateGood : eStateEnd;
    }

    EState WriteRaw(const void* source, int& count, int position) override
    {
        if (!Begin(count, position))
            return eStateFailed;
        m_Medium.m_strBytes.replace(Position(), count, static_cast<const char*>(source), count);
        Position() += count;
        return eStateGood;
    }

    EState FlushRaw() override { return eStateGood; }

private:
    int& Position() { return m_Medium.m_nPosition; }

    // A file also fails when it is asked to write nothing.
    bool Begin(int& count, int position)
    {
        m_Medium.m_nLargestRequest = std::max(m_Medium.m_nLargestRequest, count);
        if (position != kCurrentPosition)
            Position() = position;
        // With at most 3 at once, failure at 10 and position 8, a request for 5 shrinks to 2. At
        // position 10 it becomes 0 and the call fails.
        count = std::max(0, std::min({count, m_Medium.m_nMostAtOnce, m_Medium.m_nFailsAt - Position()}));
        return count > 0;
    }

    CTestMedium& m_Medium;
};

// Bytes that hardly compress, and in which a wrong offset shows.
inline std::string MakeNoise(int size)
{
    std::string bytes;
    for (uint32_t seed = 1; std::ssize(bytes) < size; seed = seed * 1664525 + 1013904223)
        bytes += static_cast<char>(seed >> 24);
    return bytes;
}

inline CBufferedStream& WriteAll(CBufferedStream& stream, std::string_view bytes)
{
    return stream.Write(bytes.data(), static_cast<int>(bytes.size()));
}

inline std::string ReadRest(CBufferedStream& stream)
{
    std::string bytes;
    // The value stays an int until it is compared, since narrowing it first could make a data byte
    // look like the end marker.
    for (int byte = 0; (byte = stream.GetByte()) != CBufferedStream::kEndOfData;)
        bytes += static_cast<char>(byte);
    return bytes;
}

#pragma once

#include "foundation/streams/buffered_stream.h"

#include <cstdint>

// A few numbers of one width, stored one after the other. A failure shows only in the stream's state.
template <class Field, int kCount>
struct CRecord {
    bool Read(CBufferedStream& stream)
    {
        stream.Read(m_aFields, sizeof m_aFields);
        return true;
    }

    bool Write(CBufferedStream& stream) const
    {
        stream.Write(m_aFields, sizeof m_aFields);
        return true;
    }

    Field m_aFields[kCount]{};
};

struct CByteTriple : CRecord<uint8_t, 3> {};
struct CWordTriple : CRecord<int16_t, 3> {};
struct CShortTriple : CRecord<int16_t, 3> {};
struct CLongQuad : CRecord<int32_t, 4> {};

/*
 * Reads strings of either width from a stream, as a count of characters followed by the
 * characters. The buffer grows in steps as data arrives, and the loop stops as soon as the stream
 * is no longer good.
 */
#include "foundation/str.h"
#include "foundation/streams/buffered_stream.h"
#include "foundation/wide_str.h"

#include <algorithm>

namespace {

// The stored length may be false, so past this the string only ever doubles what has really arrived.
constexpr int kTrustedLength = 4096;

template <class Char, class Str>
CBufferedStream& ReadString(CBufferedStream& stream, CStrBase<Char, Str>& text)
{
    int32_t length = 0;
    stream.ReadCount(length);
    text.ReallocateEmpty(0);
    for (int done = 0; done < length && stream.IsGood(); done = text.GetLength()) {
        // A count of 20000 is read as 4096, 4096, 8192 and 3616 characters.
        const int count = std::min(length - done, std::max(done, kTrustedLength));
        stream.Read(text.GetBuffer(done + count) + done, count * static_cast<int>(sizeof(Char)));
        text.SetLength(done + count);
    }
    if (stream.IsFailed())
        text.ReallocateEmpty(0);
    return stream;
}

} // namespace

CBufferedStream& operator>>(CBufferedStream& stream, CStr& text)
{
    return ReadString(stream, text);
}

CBufferedStream& operator>>(CBufferedStream& stream, CWStr& text)
{
    return ReadString(stream, text);
}

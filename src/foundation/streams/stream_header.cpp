#include "foundation/streams/stream_header.h"

#include "foundation/streams/compression.h"
#include "foundation/streams/file_stream.h"

#include <cstring>

namespace {

constexpr uint8_t kSignature[] = {0xFF, 0xA1, 0xD0};
constexpr int kSignatureSize = sizeof kSignature;

struct CHeaderFields {
    GUID m_Guid{};
    CStr m_strName{};
    int32_t m_nValue = 0;
};

bool StartsWithSignature(const uint8_t* bytes)
{
    return std::memcmp(bytes, kSignature, kSignatureSize) == 0;
}

CStr ReadName(CBufferedStream& stream)
{
    uint8_t length = 0;
    char name[UINT8_MAX + 1]{};
    stream.Read(&length, sizeof length);
    stream.Read(name, length);
    return name;
}

CHeaderFields ReadFields(CBufferedStream& stream)
{
    CHeaderFields fields;
    stream.ReadHeader(&fields.m_Guid, &fields.m_strName, &fields.m_nValue);
    return fields;
}

CHeaderFields ReadFileHeader(const char* path, int mode)
{
    CFileStream file(path, mode | CStream::eModeRead | CStream::eModeNoHeader);
    return ReadFields(file);
}

} // namespace

CBufferedStream& CBufferedStream::WriteHeader(const GUID* guid, const char* name, int32_t value, bool restart)
{
    if (IsFailed() || m_nBufferStart != 0) {
        SetState(eStateFailed);
        return *this;
    }
    const bool named = name && *name;
    const int fields = (named ? eHeaderName : 0) | (value ? eHeaderValue : 0) | (guid ? eHeaderGuid : 0);
    if (fields == 0)
        return *this;

    const int form = (IsCompressed() ? eHeaderCompressed : 0) | (TestMode(eModeText) ? eHeaderText : 0);
    Write(kSignature, kSignatureSize) << static_cast<char>(fields | form);
    if (named) {
        // The format keeps only the low byte of the length, and that much of the name.
        const auto length = static_cast<uint8_t>(std::strlen(name));
        Write(&length, sizeof length).Write(name, length);
    }
    if (value)
        *this << value;
    if (guid)
        Write(guid, sizeof *guid);
    return restart ? RestartCompression() : *this;
}

int CBufferedStream::ReadHeader(GUID* guid, CStr* name, int32_t* value)
{
    *guid = {};
    *name = CStr();
    *value = 0;

    // A field counts only when all of it is there. In compressed data it must also lie in the zlib stream in
    // which the header began, since the writer ends that stream with the header: what follows is the body.
    const int64_t headerStart = m_nBufferStart + m_nPosition;
    const auto isWhole = [&] {
        const int64_t firstStreamSize = m_pInflater ? m_pInflater->GetFirstStreamSize() : -1;
        return IsGood() && (firstStreamSize < 0 || headerStart >= firstStreamSize ||
                            m_nBufferStart + m_nPosition <= firstStreamSize);
    };

    uint8_t start[kSignatureSize + 1]{};
    Read(start, sizeof start);
    const int flags = start[kSignatureSize];
    if (!StartsWithSignature(start))
        return flags;

    if (flags & eHeaderName) {
        const CStr read = ReadName(*this);
        if (isWhole())
            *name = read;
    }
    if (flags & eHeaderValue) {
        int32_t read = 0;
        *this >> read;
        if (isWhole())
            *value = read;
    }
    if (flags & eHeaderGuid) {
        GUID read{};
        Read(&read, sizeof read);
        if (isWhole())
            *guid = read;
    }
    return flags;
}

void CBufferedStream::SkipHeader()
{
    if (CanRead() && m_nLimit - m_nPosition >= kSignatureSize && StartsWithSignature(&m_pBuffer[m_nPosition]))
        ReadFields(*this);
}

int32_t ReadFileHeaderValue(const char* path, int mode)
{
    return ReadFileHeader(path, mode).m_nValue;
}

GUID ReadFileHeaderGuid(const char* path, int mode)
{
    return ReadFileHeader(path, mode).m_Guid;
}

CStr ReadFileHeaderName(const char* path, int mode)
{
    return ReadFileHeader(path, mode).m_strName;
}

CStr GuidToString(const GUID* guid)
{
    const uint8_t* tail = guid->Data4;
    CStr text;
    text.Format("%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", guid->Data1, guid->Data2, guid->Data3,
                tail[0], tail[1], tail[2], tail[3], tail[4], tail[5], tail[6], tail[7]);
    return text;
}

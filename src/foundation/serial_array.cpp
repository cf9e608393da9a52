#include "foundation/serial_array.h"

#include "foundation/str.h"
#include "foundation/streams/object_stream.h"
#include "foundation/wide_str.h"

namespace ArrayForm {

CHeader ReadHeader(CObjectStream& stream, int maxCount)
{
    CHeader header;
    if (stream.ReadCount(header.m_nCount) && header.m_nCount > maxCount)
        stream.SetState(CStream::eStateFailed);
    return stream.ReadInt(header.m_nGrowBy) ? header : CHeader{};
}

void WriteHeader(CObjectStream& stream, CHeader header)
{
    stream << header.m_nCount << header.m_nGrowBy;
}

bool Read(CObjectStream& stream, CSerializable*& object)
{
    return stream.ReadObjectRef(&object).IsGood();
}

bool Read(CObjectStream& stream, CSerializable& record)
{
    return (stream >> record).IsGood();
}

bool Read(CObjectStream& stream, CStr& text)
{
    return (stream >> text).IsGood();
}

bool Read(CObjectStream& stream, CWStr& text)
{
    return (stream >> text).IsGood();
}

void Write(CObjectStream& stream, CSerializable* object)
{
    stream.WriteObjectRef(object);
}

void Write(CObjectStream& stream, CSerializable& record)
{
    stream << record;
}

void Write(CObjectStream& stream, const CStr& text)
{
    stream << text.GetData();
}

void Write(CObjectStream& stream, const CWStr& text)
{
    stream << text.GetData();
}

} // namespace ArrayForm

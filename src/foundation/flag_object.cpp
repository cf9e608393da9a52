#include "foundation/flag_object.h"

#include "foundation/streams/object_stream.h"

bool CFlagObject::Load(CObjectStream& stream)
{
    CSerializable::Load(stream);
    stream >> m_nFlags;
    return true;
}

bool CFlagObject::Save(CObjectStream& stream)
{
    CSerializable::Save(stream);
    stream << m_nFlags;
    return true;
}

bool CFlagValueObject::Load(CObjectStream& stream)
{
    if (!CFlagObject::Load(stream))
        return false;
    stream >> m_nValue;
    return true;
}

bool CFlagValueObject::Save(CObjectStream& stream)
{
    if (!CFlagObject::Save(stream))
        return false;
    stream << m_nValue;
    return true;
}

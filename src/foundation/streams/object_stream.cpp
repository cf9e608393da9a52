#include "foundation/streams/object_stream.h"

#include <utility>

namespace {

constexpr uint32_t kNullId = 0;

} // namespace

CObjectStream::CObjectStream(std::unique_ptr<CBufferedStream> inner)
{
    Attach(std::move(inner));
}

CObjectStream::~CObjectStream()
{
    CObjectStream::Close();
}

bool CObjectStream::Attach(std::unique_ptr<CBufferedStream> inner)
{
    m_pInner = std::move(inner);
    if (!m_pInner)
        return Fail();
    if (!Open(m_pInner->GetMode(), m_pInner->GetBaseOffset(), m_pInner->GetLength()))
        return false;
    // Reading from the start would mean naming medium position 0, which is outside this window.
    if (TestMode(eModeRead) && GetBaseOffset() != 0)
        ReadOnFrom(*m_pInner);
    SetState(m_pInner->GetState());
    return true;
}

bool CObjectStream::Close()
{
    const bool writes = TestMode(eModeWrite);
    bool good = CBufferedStream::Close();
    if (const std::unique_ptr<CBufferedStream> inner = std::move(m_pInner)) {
        // Its own compressor never had any data, and must not add an empty zlib stream.
        inner->m_nMode &= ~eModeLevelMask;
        good = inner->Close() && good;
    }
    ForgetLoadedAfter(0);
    m_Written.RemoveAll();
    m_aWrittenIds.RemoveAll();
    return good || !writes;
}

// A stream that was opened without being attached has no medium.
CStream::EState CObjectStream::ReadRaw(void* destination, int& count, int position)
{
    if (!m_pInner)
        return NoMedium(count);
    return FollowInner(m_pInner->ReadRaw(destination, count, position));
}

CStream::EState CObjectStream::WriteRaw(const void* source, int& count, int position)
{
    if (!m_pInner)
        return NoMedium(count);
    return FollowInner(m_pInner->WriteRaw(source, count, position));
}

CStream::EState CObjectStream::FlushRaw()
{
    return m_pInner ? FollowInner(m_pInner->FlushRaw()) : eStateFailed;
}

CSerializable* CObjectStream::ReadObject(uint32_t id, CSerializable** object)
{
    int32_t classId = 0;
    const CClassRegistryEntry* entry = ReadInt(classId) ? FindClassEntry(classId) : nullptr;
    CSerializable* created = entry ? entry->Create() : nullptr;
    if (created) {
        // The object is known before it loads, so that references back to it resolve.
        m_Loaded.InsertSorted({id, created, entry->GetRelease()});
        const int earlierCount = m_aLoadOrder.Add(id);
        if (!created->Load(*this) || IsFailed()) {
            DropLoadedFrom(earlierCount);
            created = nullptr;
        }
    }
    return *object = created;
}

bool CObjectStream::WriteObject(CSerializable* object)
{
    return WriteClassId(*this, *object) && object->Save(*this);
}

CObjectStream& CObjectStream::WriteObjectRef(CSerializable* object)
{
    if (!object) {
        *this << kNullId;
    } else if (const int index = m_Written.Find(object); index >= 0) {
        *this << m_aWrittenIds[index];
    } else {
        const uint32_t id = m_Written.GetSize() + 1;
        m_aWrittenIds.InsertAt(m_Written.InsertSorted(object), id);
        *this << id;
        if (!WriteObject(object))
            SetState(eStateBadOperation);
    }
    return *this;
}

CObjectStream& CObjectStream::ReadObjectRef(CSerializable** object)
{
    *object = nullptr;
    uint32_t id = kNullId;
    if ((*this >> id).IsFailed() || id == kNullId)
        return *this;

    if (const int index = m_Loaded.Find({id, nullptr}); index >= 0)
        *object = m_Loaded[index].m_pObject;
    else if (!ReadObject(id, object))
        SetState(eStateBadOperation);
    if (IsFailed())
        *object = nullptr;
    return *this;
}

CObjectStream& CObjectStream::ReadObjectRef(CSerializable** object, int32_t classId)
{
    const int earlierCount = m_aLoadOrder.GetSize();
    if (ReadObjectRef(object); *object && (*object)->GetClassId() != classId) {
        // An object that an earlier reference made belongs to the caller that met it then.
        if (m_aLoadOrder.GetSize() > earlierCount)
            DropLoadedFrom(earlierCount);
        *object = nullptr;
        SetState(eStateBadOperation);
    }
    return *this;
}

CObjectStream& CObjectStream::operator<<(CSerializable& object)
{
    if (!object.Save(*this))
        SetState(eStateBadOperation);
    return *this;
}

CObjectStream& CObjectStream::operator>>(CSerializable& object)
{
    if (!object.Load(*this))
        SetState(eStateBadOperation);
    return *this;
}

CStream::EState CObjectStream::NoMedium(int& count)
{
    count = 0;
    return eStateFailed;
}

// A failure of the inner stream becomes this one's, but its good state never hides a failure here.
CStream::EState CObjectStream::FollowInner(EState result)
{
    if (IsGood())
        SetState(m_pInner->GetState());
    return result;
}

// Undoes the loads from the given one on, which no caller has taken. The objects that the first loaded in
// turn may die with it.
void CObjectStream::DropLoadedFrom(int first)
{
    const CObjectIdPair dropped = m_Loaded[m_Loaded.Find({m_aLoadOrder[first], nullptr})];
    ForgetLoadedAfter(first);
    if (!dropped.m_pRelease)
        delete dropped.m_pObject;
}

// Gives up the shared objects among those forgotten too, the newest first.
void CObjectStream::ForgetLoadedAfter(int keptCount)
{
    for (int i = m_aLoadOrder.GetSize(); i-- > keptCount;) {
        const int index = m_Loaded.Find({m_aLoadOrder[i], nullptr});
        const CObjectIdPair forgotten = m_Loaded[index];
        m_Loaded.RemoveAt(index);
        if (forgotten.m_pRelease)
            forgotten.m_pRelease(forgotten.m_pObject);
    }
    m_aLoadOrder.SetSize(keptCount);
}

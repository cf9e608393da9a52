/*
 * Turns a class id read from a stream into a new object, through a linked list whose nodes are the
 * entries themselves. An entry joins at the head when constructed and leaves when destroyed.
 * Writing an id uses the same lookup as reading one.
 */
#include "foundation/streams/class_registry.h"

#include "foundation/streams/buffered_stream.h"

// Constant initialization makes this null before any constructor runs, so static entries in
// different source files may register in any order.
constinit CClassRegistryEntry* g_ClassRegistry = nullptr;

CClassRegistryEntry::CClassRegistryEntry(int32_t classId, CreateFn create, ReleaseFn release)
    : m_pNext(g_ClassRegistry), m_nClassId(classId), m_pCreate(create), m_pRelease(release)
{
    g_ClassRegistry = this;
}

CClassRegistryEntry::~CClassRegistryEntry()
{
    CClassRegistryEntry** link = &g_ClassRegistry;
    while (*link != this)
        link = &(*link)->m_pNext;
    *link = m_pNext;
}

const CClassRegistryEntry* FindClassEntry(int32_t classId)
{
    const CClassRegistryEntry* entry = g_ClassRegistry;
    while (entry && entry->GetClassId() != classId)
        entry = entry->GetNext();
    return entry;
}

bool WriteClassId(CBufferedStream& stream, const CSerializable& object)
{
    const int32_t classId = object.GetClassId();
    return FindClassEntry(classId) && stream.WriteInt(classId);
}

CSerializable* CreateObjectByClassId(int32_t classId)
{
    const CClassRegistryEntry* entry = FindClassEntry(classId);
    return entry ? entry->Create() : nullptr;
}

CSerializable* CreateObjectFromStream(CBufferedStream& stream)
{
    int32_t classId = 0;
    return stream.ReadInt(classId) ? CreateObjectByClassId(classId) : nullptr;
}

#pragma once

#include "foundation/serializable.h"

#include <cstdint>

class CBufferedStream;

// Tells object streams how to make the objects of one class, for as long as the entry lives.
class CClassRegistryEntry {
public:
    // Gives a new object, which the caller owns, or null.
    using CreateFn = CSerializable* (*)();

    CClassRegistryEntry(int32_t classId, CreateFn create);
    ~CClassRegistryEntry();
    CClassRegistryEntry(const CClassRegistryEntry&) = delete;
    CClassRegistryEntry& operator=(const CClassRegistryEntry&) = delete;

    const CClassRegistryEntry* GetNext() const { return m_pNext; }
    int32_t GetClassId() const { return m_nClassId; }
    CSerializable* Create() const { return m_pCreate(); }

private:
    CClassRegistryEntry* m_pNext = nullptr;
    int32_t m_nClassId = 0;
    CreateFn m_pCreate = nullptr;
};

// The newest entry. Of two with one class id, the newer is used.
extern CClassRegistryEntry* g_ClassRegistry;

// False, with nothing written, when the object's class is not registered.
bool WriteClassId(CBufferedStream& stream, const CSerializable& object);

// These give a new object, not yet loaded, or null when the class is not registered.
CSerializable* CreateObjectByClassId(int32_t classId);
CSerializable* CreateObjectFromStream(CBufferedStream& stream);

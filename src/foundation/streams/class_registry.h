#pragma once

#include "foundation/serializable.h"

#include <cstdint>

class CBufferedStream;

// Tells object streams how to make the objects of one class, for as long as the entry lives.
class CClassRegistryEntry {
public:
    // Gives a new object, which the caller owns, or null.
    using CreateFn = CSerializable* (*)();
    // Gives up one reference to an object that counts them.
    using ReleaseFn = void (*)(CSerializable* object);

    // With `release`, the objects of the class are shared: a new one comes with one reference, the caller's.
    CClassRegistryEntry(int32_t classId, CreateFn create, ReleaseFn release = nullptr);
    ~CClassRegistryEntry();
    CClassRegistryEntry(const CClassRegistryEntry&) = delete;
    CClassRegistryEntry& operator=(const CClassRegistryEntry&) = delete;

    const CClassRegistryEntry* GetNext() const { return m_pNext; }
    int32_t GetClassId() const { return m_nClassId; }
    CSerializable* Create() const { return m_pCreate(); }
    // Null for a class whose objects are not shared.
    ReleaseFn GetRelease() const { return m_pRelease; }

private:
    CClassRegistryEntry* m_pNext = nullptr;
    int32_t m_nClassId = 0;
    CreateFn m_pCreate = nullptr;
    ReleaseFn m_pRelease = nullptr;
};

// The newest entry. Of two with one class id, the newer is used.
extern CClassRegistryEntry* g_ClassRegistry;

// False, with nothing written, when the object's class is not registered.
bool WriteClassId(CBufferedStream& stream, const CSerializable& object);

// The entry that makes the objects of a class, or null when the class is not registered.
const CClassRegistryEntry* FindClassEntry(int32_t classId);

// These give a new object, not yet loaded, or null when the class is not registered.
CSerializable* CreateObjectByClassId(int32_t classId);
CSerializable* CreateObjectFromStream(CBufferedStream& stream);

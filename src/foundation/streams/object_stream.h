#pragma once

#include "foundation/serializable.h"
#include "foundation/sorted_array.h"
#include "foundation/streams/buffered_stream.h"
#include "foundation/streams/class_registry.h"

#include <cstdint>
#include <functional>
#include <memory>

// An object that has been read, and the id by which its stream refers to it.
struct CObjectIdPair : CSerializable {
    CObjectIdPair() = default;
    CObjectIdPair(uint32_t id, CSerializable* object, CClassRegistryEntry::ReleaseFn release = nullptr)
        : m_nId(id), m_pObject(object), m_pRelease(release)
    {
    }

    uint32_t m_nId = 0;
    CSerializable* m_pObject = nullptr;
    // Set for a shared object, of which the stream holds a reference.
    CClassRegistryEntry::ReleaseFn m_pRelease = nullptr;
};

// Objects in the order of their addresses.
class CObjectSet : public CSortedArray<CSerializable*> {
public:
    CObjectSet()
        : CSortedArray([](const auto& first, const auto& second) { return std::less()(first, second); })
    {
    }
};

// Objects in the order of their ids.
class CObjectIdMap : public CSortedArray<CObjectIdPair> {
public:
    CObjectIdMap()
        : CSortedArray([](const auto& first, const auto& second) { return first.m_nId < second.m_nId; })
    {
    }
};

// Stores and loads graphs of objects on the medium of another stream. A reference is an int32 id, 0 for
// null. The first reference to an object is followed by its class id and by what its Save writes.
class CObjectStream : public CBufferedStream {
public:
    CObjectStream() = default;
    explicit CObjectStream(std::unique_ptr<CBufferedStream> inner);
    ~CObjectStream() override;

    // Takes over an opened stream with its mode and state, and goes to its medium directly: a header is
    // written through this one. A reader of a window at the start of the medium starts again there, header
    // and all; one of a window further in reads on from where that stream stands, with what it has buffered.
    bool Attach(std::unique_ptr<CBufferedStream> inner);

    // Closes and deletes the inner stream too, and forgets every object that was read or written, giving up
    // the shared ones, so that a stream opened again starts afresh: an id that outlived the close could name
    // an object that is gone, or another at its address. False only for a writer whose data is not all
    // stored.
    bool Close() override;

    EState ReadRaw(void* destination, int& count, int position) override;
    EState WriteRaw(const void* source, int& count, int position) override;
    EState FlushRaw() override;

    // These handle an object without its id. One whose Load fails, or runs out of data, is deleted.
    virtual CSerializable* ReadObject(uint32_t id, CSerializable** object);
    virtual bool WriteObject(CSerializable* object);

    // A loaded object belongs to the caller that meets it first; a failure gives null. The stream
    // remembers each object that it meets until it closes, so the object must live as long.
    // An object of a shared class (see CClassRegistryEntry) is kept alive by the stream instead: it holds the
    // reference that the object came with until it closes. Callers take their own.
    virtual CObjectStream& WriteObjectRef(CSerializable* object);
    virtual CObjectStream& ReadObjectRef(CSerializable** object);
    // The same for a place that takes objects of one class only. An object of another gives null and a bad
    // operation, and goes again if this reference made it.
    CObjectStream& ReadObjectRef(CSerializable** object, int32_t classId);

    // These store and load an object in place, without ids.
    CObjectStream& operator<<(CSerializable& object);
    CObjectStream& operator>>(CSerializable& object);
    using CBufferedStream::operator<<;
    using CBufferedStream::operator>>;

private:
    static EState NoMedium(int& count);
    EState FollowInner(EState result);
    void DropLoadedFrom(int first);
    void ForgetLoadedAfter(int keptCount);

    std::unique_ptr<CBufferedStream> m_pInner;

    // Ids count from 1 in the order of writing, so the data does not depend on where objects lie.
    CObjectSet m_Written{};
    CDynArray<uint32_t> m_aWrittenIds{}; // in step with m_Written

    CObjectIdMap m_Loaded{};
    CDynArray<uint32_t> m_aLoadOrder{};
};

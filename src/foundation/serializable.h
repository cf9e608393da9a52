#pragma once

#include <cstdint>

class CObjectStream;

// The root of everything that an object stream can store. An override of Load or Save calls its base
// first. A failure of the stream itself shows in the stream's state, not in their result.
class CSerializable {
public:
    constexpr CSerializable() = default;
    CSerializable(const CSerializable&) = default;
    CSerializable& operator=(const CSerializable&) = default;

    // The number under which the class registry knows the object's class.
    virtual int32_t GetClassId() const { return 0; }
    virtual bool Load(CObjectStream&) { return true; }
    virtual bool Save(CObjectStream&) { return true; }
    virtual ~CSerializable() = default;
};

// A serializable object with a reference count, which derived classes maintain.
class CSerialRefObject : public CSerializable {
protected:
    int32_t m_nRefCount = 1;
};

inline void DeleteAndNull(CSerializable*& object)
{
    delete object;
    object = nullptr;
}

#pragma once

#include <cstdint>

// The root of the reference-counted classes. The creator of an object owns its first reference.
class CRefObject {
public:
    CRefObject() = default;
    CRefObject(const CRefObject&) = delete;
    CRefObject& operator=(const CRefObject&) = delete;
    virtual ~CRefObject() = default;

    int32_t GetRefCount() const { return m_nRefCount; }

    // Both return the new count. They are const so that a CRefPtr can hold a const object.
    int32_t AddRef() const { return ++m_nRefCount; }
    int32_t Release() const
    {
        if (--m_nRefCount != 0)
            return m_nRefCount;
        Destroy();
        return 0;
    }

private:
    // Out of line, to keep the many inlined releases small.
    void Destroy() const;

    mutable int32_t m_nRefCount = 1;
};

#pragma once

#include "foundation/serializable.h"

#include <cstdint>

// A serializable object with a word of flags. The members without a mask work on the lowest bit.
class CFlagObject : public CSerializable {
public:
    bool Load(CObjectStream& stream) override;
    bool Save(CObjectStream& stream) override;

    virtual void SetFlag() { SetFlags(kMainFlag, true); }
    virtual void ResetFlag() { SetFlags(kMainFlag, false); }
    bool IsFlagSet() const { return TestFlags(kMainFlag) != 0; }

    void SetFlags(uint32_t bits, bool on) { m_nFlags = on ? m_nFlags | bits : m_nFlags & ~bits; }
    uint32_t TestFlags(uint32_t mask) const { return m_nFlags & mask; }

private:
    static constexpr uint32_t kMainFlag = 1;

    uint32_t m_nFlags = 0;
};

// A flag object that stores one value behind its flags.
class CFlagValueObject : public CFlagObject {
public:
    bool Load(CObjectStream& stream) override;
    bool Save(CObjectStream& stream) override;

protected:
    int32_t m_nValue = 1;
};

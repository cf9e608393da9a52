#pragma once

#include "machine/x86/registers.h"

#include <cstdint>

class CCodeSection;

// One operand of an instruction, made with CAsmRegister, CAsmImmediate or CAsmMemory. A
// default-constructed operand is empty, and stands for no operand at all.
struct CAsmOperand {
    // The value of a fixup kind is patched later, so it always gets a 32-bit field, however small it is.
    enum EKind : int32_t { eNone, eRegister, eImmediate, eImmediateFixup, eMemory, eMemoryFixup };

    constexpr void SetRegister(int reg)
    {
        m_nKind = eRegister;
        m_nReg = reg;
        m_nSize = GetRegisterSize(reg);
    }

    constexpr void SetImmediate(int32_t value, bool fixup)
    {
        m_nKind = fixup ? eImmediateFixup : eImmediate;
        m_nValue = value;
    }

    constexpr void SetMemory(int base, int index, int scale, int32_t displacement, int size, bool fixup)
    {
        // [index * 1] has a shorter encoding as [base].
        const bool indexIsBase = base == eRegNone && scale == 1;
        m_nKind = fixup ? eMemoryFixup : eMemory;
        m_nReg = indexIsBase ? index : base;
        m_nIndex = indexIsBase ? eRegNone : index;
        m_nScale = scale;
        m_nValue = displacement;
        m_nSize = size;
    }

    constexpr int GetReg() const { return m_nReg; }
    constexpr int32_t GetValue() const { return m_nValue; }

    constexpr bool IsNone() const { return m_nKind == eNone; }
    constexpr bool IsMemory() const { return m_nKind == eMemory || m_nKind == eMemoryFixup; }
    constexpr bool HasFixup() const { return m_nKind == eImmediateFixup || m_nKind == eMemoryFixup; }

    constexpr bool IsAL() const { return IsRegister(eRegAL); }
    constexpr bool IsCL() const { return IsRegister(eRegCL); }
    constexpr bool IsAX() const { return IsRegister(eRegAX); }
    constexpr bool IsDX() const { return IsRegister(eRegDX); }
    constexpr bool IsEAX() const { return IsRegister(eRegEAX); }

    constexpr bool IsReg8() const { return IsRegisterOfSize(1); }
    constexpr bool IsReg16() const { return IsRegisterOfSize(2); }
    constexpr bool IsReg32() const { return IsRegisterOfSize(4); }
    constexpr bool IsMmxReg() const { return IsRegisterOfSize(8); }

    constexpr bool IsImm8() const
    {
        return m_nKind == eImmediate && m_nValue == static_cast<int8_t>(m_nValue);
    }
    constexpr bool IsImm16() const
    {
        return m_nKind == eImmediate && m_nValue == static_cast<int16_t>(m_nValue);
    }
    constexpr bool IsImm32() const { return m_nKind == eImmediate || m_nKind == eImmediateFixup; }

    constexpr bool IsRM8() const { return IsReg8() || IsMemoryOfSize(1); }
    constexpr bool IsRM16() const { return IsReg16() || IsMemoryOfSize(2); }
    constexpr bool IsRM32() const { return IsReg32() || IsMemoryOfSize(4); }
    // Memory for an MMX instruction is given the size 4, even where the instruction reads 8 bytes.
    constexpr bool IsMmxRM() const { return IsMmxReg() || IsMemoryOfSize(4); }

    constexpr bool IsDirectMem8() const { return IsDirectMemoryOfSize(1); }
    constexpr bool IsDirectMem16() const { return IsDirectMemoryOfSize(2); }
    constexpr bool IsDirectMem32() const { return IsDirectMemoryOfSize(4); }

    // These append the low bytes of the value, whatever the kind, and return their number.
    int PutImm8(CCodeSection& section) const;
    int PutImm16(CCodeSection& section) const;
    int PutImm32(CCodeSection& section) const;

    // Whether this is a register or an address that a ModRM byte can express.
    bool CanEncodeModRM() const;
    // These append the ModRM byte, with any SIB byte and displacement, that makes this the r/m operand.
    // They return the number of bytes, which is 0 when there is no such encoding.
    int EncodeModRM(CCodeSection& section, int regField) const;
    int EncodeModRMForReg(CCodeSection& section, int reg) const;
    // The same for an operand that has been found to have an encoding, as a shape does before its opcode.
    int PutModRM(CCodeSection& section, int regField) const;

    EKind m_nKind = eNone;
    int32_t m_nReg = eRegNone; // the register, or the base of an address
    int32_t m_nIndex = eRegNone;
    int32_t m_nScale = 0;
    int32_t m_nValue = 0; // the immediate, or the displacement of an address
    int32_t m_nSize = 0;  // in bytes

private:
    constexpr bool IsRegister(int reg) const { return m_nKind == eRegister && m_nReg == reg; }
    constexpr bool IsRegisterOfSize(int size) const
    {
        return m_nKind == eRegister && GetRegisterSize(m_nReg) == size;
    }
    constexpr bool IsMemoryOfSize(int size) const { return IsMemory() && m_nSize == size; }
    constexpr bool IsDirectMemoryOfSize(int size) const
    {
        return IsMemoryOfSize(size) && !m_nReg && !m_nIndex;
    }

    int EncodeMemNoIndex(CCodeSection& section, int regField) const;
    int EncodeMemSib(CCodeSection& section, int regField) const;
};

// A register operand.
struct CAsmRegister : CAsmOperand {
    constexpr explicit CAsmRegister(int reg) { SetRegister(reg); }
};

// An immediate operand; for a jump or a call, the distance from the end of the instruction.
struct CAsmImmediate : CAsmOperand {
    constexpr explicit CAsmImmediate(int32_t value, bool fixup = false) { SetImmediate(value, fixup); }
};

// The `size` bytes at base + index * scale + displacement. Either register may be eRegNone.
struct CAsmMemory : CAsmOperand {
    constexpr CAsmMemory(int base, int index, int scale, int32_t displacement, int size, bool fixup = false)
    {
        SetMemory(base, index, scale, displacement, size, fixup);
    }
};

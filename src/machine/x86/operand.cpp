#include "machine/x86/operand.h"

#include "machine/code_section.h"

#include <bit>

namespace {

enum EMod { eModNoDisplacement, eModDisplacement8, eModDisplacement32, eModRegister };

// The numbers of esp and ebp are escapes. As r/m, esp announces a SIB byte, and as an index it means
// that there is none. As the base of an address without a displacement, ebp means that there is no base
// and a 32-bit displacement.
constexpr int kSibFollows = GetRegisterNumber(eRegESP);
constexpr int kNoIndex = GetRegisterNumber(eRegESP);
constexpr int kNoBase = GetRegisterNumber(eRegEBP);

bool IsPowerOfTwoUpTo8(int value)
{
    return value == 1 || value == 2 || value == 4 || value == 8;
}

// The ModRM byte and the SIB byte have the same layout.
int PutFields(CCodeSection& section, int high2, int middle3, int low3)
{
    return section.PutByte(high2 << 6 | middle3 << 3 | low3);
}

int GetBaseField(const CAsmOperand& address)
{
    return address.m_nReg == eRegNone ? kNoBase : GetRegisterNumber(address.m_nReg);
}

EMod ChooseMod(const CAsmOperand& address)
{
    if (address.m_nReg == eRegNone)
        return eModNoDisplacement;
    if (address.HasFixup() || address.m_nValue != static_cast<int8_t>(address.m_nValue))
        return eModDisplacement32;
    return address.m_nValue == 0 && GetBaseField(address) != kNoBase ? eModNoDisplacement : eModDisplacement8;
}

int PutDisplacement(CCodeSection& section, const CAsmOperand& address, EMod mod)
{
    if (mod == eModDisplacement32 || address.m_nReg == eRegNone)
        return address.PutImm32(section);
    return mod == eModDisplacement8 ? address.PutImm8(section) : 0;
}

int PutSibAddress(CCodeSection& section, const CAsmOperand& address, int regField, int shift, int indexField)
{
    const EMod mod = ChooseMod(address);
    int length = PutFields(section, mod, regField, kSibFollows);
    length += PutFields(section, shift, indexField, GetBaseField(address));
    return length + PutDisplacement(section, address, mod);
}

} // namespace

int CAsmOperand::PutImm8(CCodeSection& section) const
{
    return section.PutByte(m_nValue);
}

int CAsmOperand::PutImm16(CCodeSection& section) const
{
    return section.PutWord(m_nValue);
}

int CAsmOperand::PutImm32(CCodeSection& section) const
{
    return section.PutDword(m_nValue);
}

bool CAsmOperand::CanEncodeModRM() const
{
    if (m_nKind == eRegister)
        return IsPowerOfTwoUpTo8(m_nSize);
    if (!IsMemory() || (m_nReg != eRegNone && GetRegisterSize(m_nReg) != 4))
        return false;
    if (m_nIndex == eRegNone)
        return true;
    return GetRegisterSize(m_nIndex) == 4 && GetRegisterNumber(m_nIndex) != kNoIndex &&
           IsPowerOfTwoUpTo8(m_nScale);
}

int CAsmOperand::EncodeModRM(CCodeSection& section, int regField) const
{
    return CanEncodeModRM() ? PutModRM(section, regField) : 0;
}

int CAsmOperand::PutModRM(CCodeSection& section, int regField) const
{
    if (m_nKind == eRegister)
        return PutFields(section, eModRegister, regField, GetRegisterNumber(m_nReg));
    return m_nIndex == eRegNone ? EncodeMemNoIndex(section, regField) : EncodeMemSib(section, regField);
}

int CAsmOperand::EncodeModRMForReg(CCodeSection& section, int reg) const
{
    return IsPowerOfTwoUpTo8(GetRegisterSize(reg)) ? EncodeModRM(section, GetRegisterNumber(reg)) : 0;
}

int CAsmOperand::EncodeMemNoIndex(CCodeSection& section, int regField) const
{
    const int baseField = GetBaseField(*this);
    if (baseField == kSibFollows)
        return PutSibAddress(section, *this, regField, 0, kNoIndex);

    const EMod mod = ChooseMod(*this);
    const int length = PutFields(section, mod, regField, baseField);
    return length + PutDisplacement(section, *this, mod);
}

int CAsmOperand::EncodeMemSib(CCodeSection& section, int regField) const
{
    const int shift = std::countr_zero(static_cast<unsigned>(m_nScale));
    return PutSibAddress(section, *this, regField, shift, GetRegisterNumber(m_nIndex));
}

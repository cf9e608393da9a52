#include "machine/code_section.h"

namespace {

constexpr int kOperandSizePrefix = 0x66;
constexpr int kEscape = 0x0F;

// Ends an instruction of `length` bytes so far with an immediate. One that was refused stays refused.
int EndWithImmediate(CCodeSection& section, int length, const CAsmOperand& imm, EAsmWidth immWidth)
{
    if (length == 0)
        return 0;
    switch (immWidth) {
    case eAsmWidth8:
        return length + imm.PutImm8(section);
    case eAsmWidth16:
        return length + imm.PutImm16(section);
    case eAsmWidth32:
        return length + imm.PutImm32(section);
    default:
        return length;
    }
}

} // namespace

int CCodeSection::PutOperandSizePrefix(bool wanted)
{
    return wanted ? PutByte(kOperandSizePrefix) : 0;
}

int CCodeSection::EncodeOp(EAsmWidth width, int opcode)
{
    const int length = PutOperandSizePrefix(width == eAsmWidth16);
    return length + PutByte(opcode);
}

int CCodeSection::EncodeOp2(EAsmWidth width, int first, int second)
{
    const int length = EncodeOp(width, first);
    return length + PutByte(second);
}

int CCodeSection::EncodeOp0F(EAsmWidth width, int opcode)
{
    return EncodeOp2(width, kEscape, opcode);
}

int CCodeSection::EncodeOpImm(EAsmWidth width, int opcode, const CAsmOperand& imm)
{
    return EndWithImmediate(*this, EncodeOp(width, opcode), imm, width);
}

int CCodeSection::EncodeOpImm8(EAsmWidth width, int opcode, const CAsmOperand& imm)
{
    return EndWithImmediate(*this, EncodeOp(width, opcode), imm, eAsmWidth8);
}

int CCodeSection::EncodeOpImm16(EAsmWidth width, int opcode, const CAsmOperand& imm)
{
    return EndWithImmediate(*this, EncodeOp(width, opcode), imm, eAsmWidth16);
}

int CCodeSection::EncodeOpImm32(EAsmWidth width, int opcode, const CAsmOperand& imm)
{
    return EndWithImmediate(*this, EncodeOp(width, opcode), imm, eAsmWidth32);
}

int CCodeSection::EncodeOp0FImm(EAsmWidth width, int opcode, const CAsmOperand& imm)
{
    return EndWithImmediate(*this, EncodeOp0F(width, opcode), imm, width);
}

int CCodeSection::EncodeOp0FImm8(EAsmWidth width, int opcode, const CAsmOperand& imm)
{
    return EndWithImmediate(*this, EncodeOp0F(width, opcode), imm, eAsmWidth8);
}

int CCodeSection::EncodeOp0FImm16(EAsmWidth width, int opcode, const CAsmOperand& imm)
{
    return EndWithImmediate(*this, EncodeOp0F(width, opcode), imm, eAsmWidth16);
}

// The operand is checked before the opcode is written, so that a refusal leaves no half instruction.
int CCodeSection::EncodeOpModRM(EAsmWidth width, int opcode, int regField, const CAsmOperand& rm)
{
    if (!rm.CanEncodeModRM())
        return 0;
    const int length = EncodeOp(width, opcode);
    return length + rm.PutModRM(*this, regField);
}

int CCodeSection::EncodeOp0FModRM(EAsmWidth width, int opcode, int regField, const CAsmOperand& rm)
{
    if (!rm.CanEncodeModRM())
        return 0;
    const int length = EncodeOp0F(width, opcode);
    return length + rm.PutModRM(*this, regField);
}

int CCodeSection::EncodeOpModRMImm(EAsmWidth width, int opcode, int regField, const CAsmOperand& rm,
                                   const CAsmOperand& imm)
{
    return EndWithImmediate(*this, EncodeOpModRM(width, opcode, regField, rm), imm, width);
}

int CCodeSection::EncodeOpModRMImm8(EAsmWidth width, int opcode, int regField, const CAsmOperand& rm,
                                    const CAsmOperand& imm)
{
    return EndWithImmediate(*this, EncodeOpModRM(width, opcode, regField, rm), imm, eAsmWidth8);
}

int CCodeSection::EncodeOp0FModRMImm8(EAsmWidth width, int opcode, int regField, const CAsmOperand& rm,
                                      const CAsmOperand& imm)
{
    return EndWithImmediate(*this, EncodeOp0FModRM(width, opcode, regField, rm), imm, eAsmWidth8);
}

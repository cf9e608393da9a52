#include "machine/code_section.h"
#include "machine/x86/form.h"

// The tables are laid out by hand: operands, width, shape, opcode and, for some, a ModRM digit.
// clang-format off

// A plain immediate gets the shortest form that holds it, and the 16-bit forms of jcc, call and jmp cut
// the instruction pointer to 16 bits. Ask for a fixup immediate to be sure of a 32-bit displacement.

// The variant is the condition.
int CCodeSection::AsmJcc(int code, const CAsmOperand& op)
{
    const int condition = GetAsmVariant(code);
    if (condition >= kAsmConditionCount)
        return 0;
    const CAsmForm forms[] = {
        {{eImm8},  eAsmWidth8,  eOpImm8,  0x70 + condition},
        {{eImm16}, eAsmWidth16, eOp0FImm, 0x80 + condition},
        {{eImm32}, eAsmWidth32, eOp0FImm, 0x80 + condition},
    };
    static CFormChoices<1> s_Choices;
    return EncodeFirstMatch(*this, forms, s_Choices, op);
}

// jcxz, jecxz
int CCodeSection::AsmJcxz(int code, const CAsmOperand& op)
{
    // It is the address size, not the operand size, that chooses between cx and ecx.
    constexpr int kAddressSizePrefix = 0x67;
    const int variant = GetAsmVariant(code);
    if (variant >= 2 || !op.IsImm8())
        return 0;
    const int length = variant == 0 ? PutByte(kAddressSizePrefix) : 0;
    return length + EncodeOpImm8(eAsmWidth32, 0xE3, op);
}

int CCodeSection::AsmCall(int, const CAsmOperand& op)
{
    static constexpr CAsmForm kForms[] = {
        {{eImm16}, eAsmWidth16, eOpImm,   0xE8},
        {{eImm32}, eAsmWidth32, eOpImm,   0xE8},
        {{eRM16},  eAsmWidth16, eOpModRM, 0xFF, 2},
        {{eRM32},  eAsmWidth32, eOpModRM, 0xFF, 2},
    };
    static CFormChoices<1> s_Choices;
    return EncodeFirstMatch(*this, kForms, s_Choices, op);
}

int CCodeSection::AsmJmp(int, const CAsmOperand& op)
{
    static constexpr CAsmForm kForms[] = {
        {{eImm8},  eAsmWidth8,  eOpImm,   0xEB},
        {{eImm16}, eAsmWidth16, eOpImm,   0xE9},
        {{eImm32}, eAsmWidth32, eOpImm,   0xE9},
        {{eRM16},  eAsmWidth16, eOpModRM, 0xFF, 4},
        {{eRM32},  eAsmWidth32, eOpModRM, 0xFF, 4},
    };
    static CFormChoices<1> s_Choices;
    return EncodeFirstMatch(*this, kForms, s_Choices, op);
}

// loopne, loope, loop
int CCodeSection::AsmLoop(int code, const CAsmOperand& op)
{
    const int variant = GetAsmVariant(code);
    if (variant >= 3)
        return 0;
    const CAsmForm forms[] = {
        {{eImm8}, eAsmWidth8, eOpImm, 0xE0 + variant},
    };
    static CFormChoices<1> s_Choices;
    return EncodeFirstMatch(*this, forms, s_Choices, op);
}

// ret, retf
int CCodeSection::AsmRet(int code)
{
    return AsmRetImm(code, CAsmImmediate(0));
}

// ret and retf with the number of argument bytes to remove
int CCodeSection::AsmRetImm(int code, const CAsmOperand& op)
{
    const int variant = GetAsmVariant(code);
    if (variant >= 2)
        return 0;
    const CAsmForm forms[] = {
        {{eZero},  eAsmWidth8, eOp,      0xC3 + 8 * variant},
        {{eImm16}, eAsmWidth8, eOpImm16, 0xC2 + 8 * variant},
    };
    static CFormChoices<1> s_Choices;
    return EncodeFirstMatch(*this, forms, s_Choices, op);
}

// The vectors 0x80 to 0xFF are given as -128 to -1.
int CCodeSection::AsmInt(int, const CAsmOperand& op)
{
    static constexpr CAsmForm kForms[] = {
        {{eThree}, eAsmWidth8, eOp,     0xCC},
        {{eImm8},  eAsmWidth8, eOpImm8, 0xCD},
    };
    static CFormChoices<1> s_Choices;
    return EncodeFirstMatch(*this, kForms, s_Choices, op);
}

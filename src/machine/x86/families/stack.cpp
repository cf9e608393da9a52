#include "machine/code_section.h"
#include "machine/x86/form.h"

// The tables are laid out by hand: operands, width, shape, opcode and, for some, a ModRM digit.
// clang-format off

// A plain immediate that needs exactly 16 bits is pushed as two bytes, not four.
int CCodeSection::AsmPush(int, const CAsmOperand& op)
{
    static constexpr CAsmForm kForms[] = {
        {{eDirectMem16}, eAsmWidth16, eOpModRM, 0xFF, 6},
        {{eDirectMem32}, eAsmWidth32, eOpModRM, 0xFF, 6},
        {{eReg16},       eAsmWidth16, eOp,      0x50},
        {{eReg32},       eAsmWidth32, eOp,      0x50},
        {{eImm8},        eAsmWidth8,  eOpImm,   0x6A},
        {{eImm16},       eAsmWidth16, eOpImm,   0x68},
        {{eImm32},       eAsmWidth32, eOpImm,   0x68},
    };
    static CFormChoices<1> s_Choices;
    return EncodeFirstMatch(*this, kForms, s_Choices, op);
}

int CCodeSection::AsmPop(int, const CAsmOperand& op)
{
    static constexpr CAsmForm kForms[] = {
        {{eDirectMem16}, eAsmWidth16, eOpModRM, 0x8F, 0},
        {{eDirectMem32}, eAsmWidth32, eOpModRM, 0x8F, 0},
        {{eReg16},       eAsmWidth16, eOp,      0x58},
        {{eReg32},       eAsmWidth32, eOp,      0x58},
    };
    static CFormChoices<1> s_Choices;
    return EncodeFirstMatch(*this, kForms, s_Choices, op);
}

// Both variants are the 16-bit enter. The operands are the frame size and the nesting level.
int CCodeSection::AsmEnter(int code, const CAsmOperand& op1, const CAsmOperand& op2)
{
    if (GetAsmVariant(code) >= 2 || !op1.IsImm16() || !op2.IsImm8())
        return 0;
    const int length = EncodeOpImm16(eAsmWidth16, 0xC8, op1);
    return length + op2.PutImm8(*this);
}

#include "machine/code_section.h"
#include "machine/x86/form.h"

// The tables are laid out by hand: operands, width, shape, opcode and, for some, a ModRM digit.
// clang-format off

int CCodeSection::AsmArpl(int code, const CAsmOperand& op1, const CAsmOperand& op2)
{
    static constexpr CAsmForm kForms[] = {
        {{eRM16, eReg16}, eAsmWidth16, eOpModRM, 0x63},
    };
    static CFormChoices<2> s_Choices;
    return GetAsmVariant(code) == 0 ? EncodeFirstMatch(*this, kForms, s_Choices, op1, op2) : 0;
}

// The group is set aside for str, ltr, verr, verw and lmsw, and has no forms.
int CCodeSection::AsmGroup5(int, const CAsmOperand&)
{
    return 0;
}

// For in and out, the ports 0x80 to 0xFF are given as -128 to -1.
int CCodeSection::AsmIn(int, const CAsmOperand& op1, const CAsmOperand& op2)
{
    static constexpr CAsmForm kForms[] = {
        {{eAL,  eImm8}, eAsmWidth8,  eOpImm8, 0xE4},
        {{eAX,  eImm8}, eAsmWidth16, eOpImm8, 0xE5},
        {{eEAX, eImm8}, eAsmWidth32, eOpImm8, 0xE5},
        {{eAL,  eDX},   eAsmWidth8,  eOp,     0xEC},
        {{eAX,  eDX},   eAsmWidth16, eOp,     0xED},
        {{eEAX, eDX},   eAsmWidth32, eOp,     0xED},
    };
    static CFormChoices<2> s_Choices;
    return EncodeFirstMatch(*this, kForms, s_Choices, op1, op2);
}

int CCodeSection::AsmOut(int, const CAsmOperand& op1, const CAsmOperand& op2)
{
    static constexpr CAsmForm kForms[] = {
        {{eImm8, eAL},  eAsmWidth8,  eOpImm8, 0xE6},
        {{eImm8, eAX},  eAsmWidth16, eOpImm8, 0xE7},
        {{eImm8, eEAX}, eAsmWidth32, eOpImm8, 0xE7},
        {{eDX,   eAL},  eAsmWidth8,  eOp,     0xEE},
        {{eDX,   eAX},  eAsmWidth16, eOp,     0xEF},
        {{eDX,   eEAX}, eAsmWidth32, eOp,     0xEF},
    };
    static CFormChoices<2> s_Choices;
    return EncodeFirstMatch(*this, kForms, s_Choices, op1, op2);
}

#include "machine/code_section.h"
#include "machine/x86/form.h"

#include <iterator>

// The tables are laid out by hand: operands, width, shape, opcode and, for some, a ModRM digit.
// clang-format off

// bt, bts, btr, btc
int CCodeSection::AsmBitTest(int code, const CAsmOperand& op1, const CAsmOperand& op2)
{
    const int variant = GetAsmVariant(code);
    if (variant >= 4)
        return 0;
    const CAsmForm forms[] = {
        {{eRM16, eImm8},  eAsmWidth16, eOp0FModRMImm8, 0xBA, 4 + variant},
        {{eRM32, eImm8},  eAsmWidth32, eOp0FModRMImm8, 0xBA, 4 + variant},
        {{eRM16, eReg16}, eAsmWidth16, eOp0FModRM,     0xA3 + 8 * variant},
        {{eRM32, eReg32}, eAsmWidth32, eOp0FModRM,     0xA3 + 8 * variant},
    };
    static CFormChoices<2> s_Choices;
    return EncodeFirstMatch(*this, forms, s_Choices, op1, op2);
}

int CCodeSection::AsmBswap(int, const CAsmOperand& op)
{
    static constexpr CAsmForm kForms[] = {
        {{eReg32}, eAsmWidth32, eOp0F, 0xC8},
    };
    static CFormChoices<1> s_Choices;
    return EncodeFirstMatch(*this, kForms, s_Choices, op);
}

// rol, ror, rcl, rcr, shl, shr, sar
int CCodeSection::AsmShift(int code, const CAsmOperand& op1, const CAsmOperand& op2)
{
    static constexpr int kDigits[] = {0, 1, 2, 3, 4, 5, 7};
    const int variant = GetAsmVariant(code);
    if (variant >= std::ssize(kDigits))
        return 0;
    const int digit = kDigits[variant];
    const CAsmForm forms[] = {
        {{eRM8,  eOne},  eAsmWidth8,  eOpModRM,     0xD0, digit},
        {{eRM16, eOne},  eAsmWidth16, eOpModRM,     0xD1, digit},
        {{eRM32, eOne},  eAsmWidth32, eOpModRM,     0xD1, digit},
        {{eRM8,  eCL},   eAsmWidth8,  eOpModRM,     0xD2, digit},
        {{eRM16, eCL},   eAsmWidth16, eOpModRM,     0xD3, digit},
        {{eRM32, eCL},   eAsmWidth32, eOpModRM,     0xD3, digit},
        {{eRM8,  eImm8}, eAsmWidth8,  eOpModRMImm8, 0xC0, digit},
        {{eRM16, eImm8}, eAsmWidth16, eOpModRMImm8, 0xC1, digit},
        {{eRM32, eImm8}, eAsmWidth32, eOpModRMImm8, 0xC1, digit},
    };
    static CFormChoices<2> s_Choices;
    return EncodeFirstMatch(*this, forms, s_Choices, op1, op2);
}

// shld, shrd
int CCodeSection::AsmShiftDouble(int code, const CAsmOperand& op1, const CAsmOperand& op2,
                                 const CAsmOperand& op3)
{
    const int variant = GetAsmVariant(code);
    if (variant >= 2)
        return 0;
    const CAsmForm forms[] = {
        {{eRM16, eReg16, eImm8}, eAsmWidth16, eOp0FModRMImm8, 0xA4 + 8 * variant},
        {{eRM32, eReg32, eImm8}, eAsmWidth32, eOp0FModRMImm8, 0xA4 + 8 * variant},
        {{eRM16, eReg16, eCL},   eAsmWidth16, eOp0FModRM,     0xA5 + 8 * variant},
        {{eRM32, eReg32, eCL},   eAsmWidth32, eOp0FModRM,     0xA5 + 8 * variant},
    };
    static CFormChoices<3> s_Choices;
    return EncodeFirstMatch(*this, forms, s_Choices, op1, op2, op3);
}

// The variant is the condition.
int CCodeSection::AsmSetcc(int code, const CAsmOperand& op)
{
    const int condition = GetAsmVariant(code);
    if (condition >= kAsmConditionCount)
        return 0;
    const CAsmForm forms[] = {
        {{eRM8}, eAsmWidth8, eOp0FModRM, 0x90 + condition, 0},
    };
    static CFormChoices<1> s_Choices;
    return EncodeFirstMatch(*this, forms, s_Choices, op);
}

int CCodeSection::AsmTest(int, const CAsmOperand& op1, const CAsmOperand& op2)
{
    static constexpr CAsmForm kForms[] = {
        {{eAL,    eImm8},  eAsmWidth8,  eOpImm,      0xA8},
        {{eAX,    eImm16}, eAsmWidth16, eOpImm,      0xA9},
        {{eEAX,   eImm32}, eAsmWidth32, eOpImm,      0xA9},
        {{eRM8,   eImm8},  eAsmWidth8,  eOpModRMImm, 0xF6, 0},
        {{eRM16,  eImm16}, eAsmWidth16, eOpModRMImm, 0xF7, 0},
        {{eRM32,  eImm32}, eAsmWidth32, eOpModRMImm, 0xF7, 0},
        {{eRM8,   eReg8},  eAsmWidth8,  eOpModRM,    0x84},
        {{eRM16,  eReg16}, eAsmWidth16, eOpModRM,    0x85},
        {{eRM32,  eReg32}, eAsmWidth32, eOpModRM,    0x85},
        {{eReg8,  eRM8},   eAsmWidth8,  eOpModRM,    0x84},
        {{eReg16, eRM16},  eAsmWidth16, eOpModRM,    0x85},
        {{eReg32, eRM32},  eAsmWidth32, eOpModRM,    0x85},
    };
    static CFormChoices<2> s_Choices;
    return EncodeFirstMatch(*this, kForms, s_Choices, op1, op2);
}

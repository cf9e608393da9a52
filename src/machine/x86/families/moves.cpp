#include "machine/code_section.h"
#include "machine/x86/form.h"

#include <iterator>

// The tables are laid out by hand: operands, width, shape, opcode and, for some, a ModRM digit.
// clang-format off

int CCodeSection::AsmMov(int, const CAsmOperand& op1, const CAsmOperand& op2)
{
    static constexpr CAsmForm kForms[] = {
        {{eAL,          eDirectMem8},  eAsmWidth8,  eOpImm32,    0xA0},
        {{eAX,          eDirectMem16}, eAsmWidth16, eOpImm32,    0xA1},
        {{eEAX,         eDirectMem32}, eAsmWidth32, eOpImm32,    0xA1},
        {{eDirectMem8,  eAL},          eAsmWidth8,  eOpImm32,    0xA2},
        {{eDirectMem16, eAX},          eAsmWidth16, eOpImm32,    0xA3},
        {{eDirectMem32, eEAX},         eAsmWidth32, eOpImm32,    0xA3},
        {{eReg8,        eImm8},        eAsmWidth8,  eOpImm,      0xB0},
        {{eReg16,       eImm16},       eAsmWidth16, eOpImm,      0xB8},
        {{eReg32,       eImm32},       eAsmWidth32, eOpImm,      0xB8},
        {{eRM8,         eImm8},        eAsmWidth8,  eOpModRMImm, 0xC6, 0},
        {{eRM16,        eImm16},       eAsmWidth16, eOpModRMImm, 0xC7, 0},
        {{eRM32,        eImm32},       eAsmWidth32, eOpModRMImm, 0xC7, 0},
        {{eRM8,         eReg8},        eAsmWidth8,  eOpModRM,    0x88},
        {{eRM16,        eReg16},       eAsmWidth16, eOpModRM,    0x89},
        {{eRM32,        eReg32},       eAsmWidth32, eOpModRM,    0x89},
        {{eReg8,        eRM8},         eAsmWidth8,  eOpModRM,    0x8A},
        {{eReg16,       eRM16},        eAsmWidth16, eOpModRM,    0x8B},
        {{eReg32,       eRM32},        eAsmWidth32, eOpModRM,    0x8B},
    };
    static CFormChoices<2> s_Choices;
    return EncodeFirstMatch(*this, kForms, s_Choices, op1, op2);
}

// movzx, movsx
int CCodeSection::AsmMovExtend(int code, const CAsmOperand& op1, const CAsmOperand& op2)
{
    const int variant = GetAsmVariant(code);
    if (variant >= 2)
        return 0;
    const CAsmForm forms[] = {
        {{eReg16, eRM8},  eAsmWidth16, eOp0FModRM, 0xB6 + 8 * variant},
        {{eReg32, eRM8},  eAsmWidth32, eOp0FModRM, 0xB6 + 8 * variant},
        {{eReg32, eRM16}, eAsmWidth32, eOp0FModRM, 0xB7 + 8 * variant},
    };
    static CFormChoices<2> s_Choices;
    return EncodeFirstMatch(*this, forms, s_Choices, op1, op2);
}

// The variant is the condition.
int CCodeSection::AsmCmov(int code, const CAsmOperand& op1, const CAsmOperand& op2)
{
    const int condition = GetAsmVariant(code);
    if (condition >= kAsmConditionCount)
        return 0;
    const CAsmForm forms[] = {
        {{eReg16, eRM16}, eAsmWidth16, eOp0FModRM, 0x40 + condition},
        {{eReg32, eRM32}, eAsmWidth32, eOp0FModRM, 0x40 + condition},
    };
    static CFormChoices<2> s_Choices;
    return EncodeFirstMatch(*this, forms, s_Choices, op1, op2);
}

// This is the umov of the 386 and the 486. Later processors have SSE moves at these opcodes.
int CCodeSection::AsmMove0F10(int, const CAsmOperand& op1, const CAsmOperand& op2)
{
    static constexpr CAsmForm kForms[] = {
        {{eRM8,   eReg8},  eAsmWidth8,  eOp0FModRM, 0x10},
        {{eRM16,  eReg16}, eAsmWidth16, eOp0FModRM, 0x11},
        {{eRM32,  eReg32}, eAsmWidth32, eOp0FModRM, 0x11},
        {{eReg8,  eRM8},   eAsmWidth8,  eOp0FModRM, 0x12},
        {{eReg16, eRM16},  eAsmWidth16, eOp0FModRM, 0x13},
        {{eReg32, eRM32},  eAsmWidth32, eOp0FModRM, 0x13},
    };
    static CFormChoices<2> s_Choices;
    return EncodeFirstMatch(*this, kForms, s_Choices, op1, op2);
}

// lar, lsl, bsf, bsr, lea
int CCodeSection::AsmRegRM(int code, const CAsmOperand& op1, const CAsmOperand& op2)
{
    static constexpr CAsmForm kLeaForms[] = {
        {{eReg16, eMem16}, eAsmWidth16, eOpModRM, 0x8D},
        {{eReg32, eMem32}, eAsmWidth32, eOpModRM, 0x8D},
    };
    static CFormChoices<2> s_LeaChoices;
    if (code == eAsmLea)
        return EncodeFirstMatch(*this, kLeaForms, s_LeaChoices, op1, op2);

    static constexpr int kOpcodes[] = {0x02, 0x03, 0xBC, 0xBD};
    const int variant = GetAsmVariant(code);
    if (variant >= std::ssize(kOpcodes))
        return 0;
    const CAsmForm forms[] = {
        {{eReg16, eRM16}, eAsmWidth16, eOp0FModRM, kOpcodes[variant]},
        {{eReg32, eRM32}, eAsmWidth32, eOp0FModRM, kOpcodes[variant]},
    };
    static CFormChoices<2> s_Choices;
    return EncodeFirstMatch(*this, forms, s_Choices, op1, op2);
}

int CCodeSection::AsmXchg(int, const CAsmOperand& op1, const CAsmOperand& op2)
{
    static constexpr CAsmForm kForms[] = {
        {{eAX,    eReg16}, eAsmWidth16, eOp,      0x90},
        {{eEAX,   eReg32}, eAsmWidth32, eOp,      0x90},
        {{eReg16, eAX},    eAsmWidth16, eOp,      0x90},
        {{eReg32, eEAX},   eAsmWidth32, eOp,      0x90},
        {{eRM8,   eReg8},  eAsmWidth8,  eOpModRM, 0x86},
        {{eRM16,  eReg16}, eAsmWidth16, eOpModRM, 0x87},
        {{eRM32,  eReg32}, eAsmWidth32, eOpModRM, 0x87},
        {{eReg8,  eRM8},   eAsmWidth8,  eOpModRM, 0x86},
        {{eReg16, eRM16},  eAsmWidth16, eOpModRM, 0x87},
        {{eReg32, eRM32},  eAsmWidth32, eOpModRM, 0x87},
    };
    static CFormChoices<2> s_Choices;
    return EncodeFirstMatch(*this, kForms, s_Choices, op1, op2);
}

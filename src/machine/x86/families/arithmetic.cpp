#include "machine/code_section.h"
#include "machine/x86/form.h"

#include <array>
#include <iterator>

// The tables are laid out by hand: operands, width, shape, opcode and, for some, a ModRM digit.
// clang-format off

namespace {

int EncodeUnary(CCodeSection& section, int digit, const CAsmOperand& op)
{
    const CAsmForm forms[] = {
        {{eRM8},  eAsmWidth8,  eOpModRM, 0xF6, digit},
        {{eRM16}, eAsmWidth16, eOpModRM, 0xF7, digit},
        {{eRM32}, eAsmWidth32, eOpModRM, 0xF7, digit},
    };
    static CFormChoices<1> s_Choices;
    return EncodeFirstMatch(section, forms, s_Choices, op);
}

} // namespace

// add, or, adc, sbb, and, sub, xor, cmp
int CCodeSection::AsmAlu(int code, const CAsmOperand& op1, const CAsmOperand& op2)
{
    constexpr int kVariantCount = 8;
    // The table of each variant is made once, for these are among the most frequent instructions. The
    // accumulator forms come first even where a later one would be shorter.
    static constexpr auto kForms = [] {
        std::array<std::array<CAsmForm, 14>, kVariantCount> tables{};
        for (int variant = 0; variant < kVariantCount; ++variant) {
            const int base = 8 * variant;
            tables[variant] = {{
                {{eAL,    eImm8},  eAsmWidth8,  eOpImm,       base + 4},
                {{eAX,    eImm16}, eAsmWidth16, eOpImm,       base + 5},
                {{eEAX,   eImm32}, eAsmWidth32, eOpImm,       base + 5},
                {{eRM8,   eImm8},  eAsmWidth8,  eOpModRMImm,  0x80, variant},
                {{eRM16,  eImm8},  eAsmWidth16, eOpModRMImm8, 0x83, variant},
                {{eRM16,  eImm16}, eAsmWidth16, eOpModRMImm,  0x81, variant},
                {{eRM32,  eImm8},  eAsmWidth32, eOpModRMImm8, 0x83, variant},
                {{eRM32,  eImm32}, eAsmWidth32, eOpModRMImm,  0x81, variant},
                {{eRM8,   eReg8},  eAsmWidth8,  eOpModRM,     base},
                {{eRM16,  eReg16}, eAsmWidth16, eOpModRM,     base + 1},
                {{eRM32,  eReg32}, eAsmWidth32, eOpModRM,     base + 1},
                {{eReg8,  eRM8},   eAsmWidth8,  eOpModRM,     base + 2},
                {{eReg16, eRM16},  eAsmWidth16, eOpModRM,     base + 3},
                {{eReg32, eRM32},  eAsmWidth32, eOpModRM,     base + 3},
            }};
        }
        return tables;
    }();
    const int variant = GetAsmVariant(code);
    if (variant >= kVariantCount)
        return 0;
    static CFormChoices<2> s_Choices;
    return EncodeFirstMatch(*this, kForms[variant], s_Choices, op1, op2);
}

// cmpxchg, xadd
int CCodeSection::AsmXadd(int code, const CAsmOperand& op1, const CAsmOperand& op2)
{
    const int variant = GetAsmVariant(code);
    if (variant >= 2)
        return 0;
    const CAsmForm forms[] = {
        {{eRM8,  eReg8},  eAsmWidth8,  eOp0FModRM, 0xB0 + 16 * variant},
        {{eRM16, eReg16}, eAsmWidth16, eOp0FModRM, 0xB1 + 16 * variant},
        {{eRM32, eReg32}, eAsmWidth32, eOp0FModRM, 0xB1 + 16 * variant},
    };
    static CFormChoices<2> s_Choices;
    return EncodeFirstMatch(*this, forms, s_Choices, op1, op2);
}

// inc, dec
int CCodeSection::AsmIncDec(int code, const CAsmOperand& op)
{
    const int variant = GetAsmVariant(code);
    if (variant >= 2)
        return 0;
    const CAsmForm forms[] = {
        {{eReg16}, eAsmWidth16, eOp,      0x40 + 8 * variant},
        {{eReg32}, eAsmWidth32, eOp,      0x40 + 8 * variant},
        {{eRM8},   eAsmWidth8,  eOpModRM, 0xFE, variant},
        {{eRM16},  eAsmWidth16, eOpModRM, 0xFF, variant},
        {{eRM32},  eAsmWidth32, eOpModRM, 0xFF, variant},
    };
    static CFormChoices<1> s_Choices;
    return EncodeFirstMatch(*this, forms, s_Choices, op);
}

// not, neg, mul, div, idiv
int CCodeSection::AsmUnary(int code, const CAsmOperand& op)
{
    static constexpr int kDigits[] = {2, 3, 4, 6, 7};
    const int variant = GetAsmVariant(code);
    return variant < std::ssize(kDigits) ? EncodeUnary(*this, kDigits[variant], op) : 0;
}

int CCodeSection::AsmImul1(int, const CAsmOperand& op)
{
    return EncodeUnary(*this, 5, op);
}

int CCodeSection::AsmImul2(int code, const CAsmOperand& op1, const CAsmOperand& op2)
{
    // Only the three-operand instruction takes an immediate, so the register is given to it twice.
    if (op2.IsImm32())
        return AsmImul3(code, op1, op1, op2);
    static constexpr CAsmForm kForms[] = {
        {{eReg16, eRM16}, eAsmWidth16, eOp0FModRM, 0xAF},
        {{eReg32, eRM32}, eAsmWidth32, eOp0FModRM, 0xAF},
    };
    static CFormChoices<2> s_Choices;
    return EncodeFirstMatch(*this, kForms, s_Choices, op1, op2);
}

int CCodeSection::AsmImul3(int, const CAsmOperand& op1, const CAsmOperand& op2, const CAsmOperand& op3)
{
    static constexpr CAsmForm kForms[] = {
        {{eReg16, eRM16, eImm8},  eAsmWidth16, eOpModRMImm8, 0x6B},
        {{eReg32, eRM32, eImm8},  eAsmWidth32, eOpModRMImm8, 0x6B},
        {{eReg16, eRM16, eImm16}, eAsmWidth16, eOpModRMImm,  0x69},
        {{eReg32, eRM32, eImm32}, eAsmWidth32, eOpModRMImm,  0x69},
    };
    static CFormChoices<3> s_Choices;
    return EncodeFirstMatch(*this, kForms, s_Choices, op1, op2, op3);
}

#include "machine/code_section.h"
#include "machine/x86/form.h"

#include <iterator>

// The tables are laid out by hand: operands, width, shape, opcode and, for some, a ModRM digit.
// clang-format off

namespace {

// In both tables a row's position is its variant.
constexpr uint8_t kArithmeticOpcodes[] = {
    0x63, // 00 packsswb
    0x64, // 01 pcmpgtb
    0x65, // 02 pcmpgtw
    0x66, // 03 pcmpgtd
    0x67, // 04 packuswb
    0x68, // 05 punpckhbw
    0x69, // 06 punpckhwd
    0x6A, // 07 punpckhdq
    0x6B, // 08 packssdw
    0x74, // 09 pcmpeqb
    0x75, // 0A pcmpeqw
    0x76, // 0B pcmpeqd
    0xD5, // 0C pmullw
    0xD8, // 0D psubusb
    0xD9, // 0E psubusw
    0xDB, // 0F pand
    0xDC, // 10 paddusb
    0xDD, // 11 paddusw
    0xDF, // 12 pandn
    0xE5, // 13 pmulhw
    0xE8, // 14 psubsb
    0xE9, // 15 psubsw
    0xEB, // 16 por
    0xEC, // 17 paddsb
    0xED, // 18 paddsw
    0xEF, // 19 pxor
    0xF5, // 1A pmaddwd
    0xF8, // 1B psubb
    0xF9, // 1C psubw
    0xFA, // 1D psubd
    0xFC, // 1E paddb
    0xFD, // 1F paddw
    0xFE, // 20 paddd
};

struct CMmxShift {
    uint8_t m_nOpcode = 0;
    uint8_t m_nImmediateOpcode = 0;
    uint8_t m_nImmediateDigit = 0;
};

constexpr CMmxShift kShifts[] = {
    {0xD1, 0x71, 2}, // 00 psrlw
    {0xD2, 0x72, 2}, // 01 psrld
    {0xD3, 0x73, 2}, // 02 psrlq
    {0xE1, 0x71, 4}, // 03 psraw
    {0xE2, 0x72, 4}, // 04 psrad
    {0xF1, 0x71, 6}, // 05 psllw
    {0xF2, 0x72, 6}, // 06 pslld
    {0xF3, 0x73, 6}, // 07 psllq
};

int EncodePacked(CCodeSection& section, int opcode, const CAsmOperand& op1, const CAsmOperand& op2)
{
    const CAsmForm forms[] = {
        {{eMmxReg, eMmxRM}, eAsmWidth64, eOp0FModRM, opcode},
    };
    static CFormChoices<2> s_Choices;
    return EncodeFirstMatch(section, forms, s_Choices, op1, op2);
}

} // namespace

// punpcklbw, punpcklwd, punpckldq
int CCodeSection::AsmMmxUnpack(int code, const CAsmOperand& op1, const CAsmOperand& op2)
{
    const int variant = GetAsmVariant(code);
    return variant < 3 ? EncodePacked(*this, 0x60 + variant, op1, op2) : 0;
}

int CCodeSection::AsmMmxArith(int code, const CAsmOperand& op1, const CAsmOperand& op2)
{
    const int variant = GetAsmVariant(code);
    if (variant >= std::ssize(kArithmeticOpcodes))
        return 0;
    return EncodePacked(*this, kArithmeticOpcodes[variant], op1, op2);
}

int CCodeSection::AsmMovq(int, const CAsmOperand& op1, const CAsmOperand& op2)
{
    static constexpr CAsmForm kForms[] = {
        {{eMmxReg, eMmxRM},  eAsmWidth64, eOp0FModRM, 0x6F},
        {{eMmxRM,  eMmxReg}, eAsmWidth64, eOp0FModRM, 0x7F},
    };
    static CFormChoices<2> s_Choices;
    return EncodeFirstMatch(*this, kForms, s_Choices, op1, op2);
}

int CCodeSection::AsmMovd(int, const CAsmOperand& op1, const CAsmOperand& op2)
{
    static constexpr CAsmForm kForms[] = {
        {{eMmxReg, eRM32},   eAsmWidth32, eOp0FModRM, 0x6E},
        {{eRM32,   eMmxReg}, eAsmWidth32, eOp0FModRM, 0x7E},
    };
    static CFormChoices<2> s_Choices;
    return EncodeFirstMatch(*this, kForms, s_Choices, op1, op2);
}

int CCodeSection::AsmMmxShift(int code, const CAsmOperand& op1, const CAsmOperand& op2)
{
    const int variant = GetAsmVariant(code);
    if (variant >= std::ssize(kShifts))
        return 0;
    const CMmxShift& shift = kShifts[variant];
    const CAsmForm forms[] = {
        {{eMmxReg, eMmxRM}, eAsmWidth64, eOp0FModRM,     shift.m_nOpcode},
        {{eMmxReg, eImm8},  eAsmWidth64, eOp0FModRMImm8, shift.m_nImmediateOpcode, shift.m_nImmediateDigit},
    };
    static CFormChoices<2> s_Choices;
    return EncodeFirstMatch(*this, forms, s_Choices, op1, op2);
}

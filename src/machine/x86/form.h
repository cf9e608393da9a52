#pragma once

#include "machine/x86/operand.h"
#include "machine/x86/patterns.h"
#include "machine/x86/width.h"

#include <array>
#include <cstdint>
#include <span>

class CCodeSection;

// clang-format off
// The shapes that a form can be written through: eOpImm is CCodeSection::EncodeOpImm, and so on.
enum EAsmShape : uint8_t {
    eOp, eOp0F,
    eOpImm, eOpImm8, eOpImm16, eOpImm32, eOp0FImm,
    eOpModRM, eOp0FModRM,
    eOpModRMImm, eOpModRMImm8, eOp0FModRMImm8,
};
// clang-format on

// One row of an instruction table: the operands that it takes, and how the instruction is then written.
struct CAsmForm {
    static constexpr int kNoDigit = -1;

    std::array<EAsmPattern, 3> m_aPatterns{};
    EAsmWidth m_nWidth = eAsmWidth32;
    EAsmShape m_nShape = eOp;
    int m_nOpcode = 0;
    // A digit extends the opcode in the reg field, and a register operand then goes into the r/m part.
    int m_nDigit = kNoDigit;
};

// The first form of a table that fits each combination of the kinds of its operands, as far as the scans
// have found it. The patterns of a table must be the same at every call, for a table keeps its choices
// beside it, as a static; its opcodes and digits may change.
template <int kOperandCount>
class CFormChoices {
public:
    static_assert(kOperandCount >= 1 && kOperandCount <= 3);

    // Where the choice for these operands is kept.
    uint8_t& At(const std::array<const CAsmOperand*, 3>& operands)
    {
        int key = 0;
        for (int i = kOperandCount - 1; i >= 0; --i)
            key = key * kAsmOperandKindCount + GetOperandKind(*operands[i]);
        return m_aChoices[key];
    }

private:
    static constexpr int kCombinations = [] {
        int count = 1;
        for (int i = 0; i < kOperandCount; ++i)
            count *= kAsmOperandKindCount;
        return count;
    }();

    // 0 until a scan has made the choice; then 1 more than the position of the form, which is the size of the
    // table when none fits. No table comes near 255 forms.
    std::array<uint8_t, kCombinations> m_aChoices{};
};

// Writes the first of the forms that takes the operands, and returns its length; 0 when none does.
// Patterns overlap, so the order of a table decides the bytes of every object file: rows never move.
int EncodeFirstMatch(CCodeSection& section, std::span<const CAsmForm> forms, CFormChoices<1>& choices,
                     const CAsmOperand& op);
int EncodeFirstMatch(CCodeSection& section, std::span<const CAsmForm> forms, CFormChoices<2>& choices,
                     const CAsmOperand& op1, const CAsmOperand& op2);
int EncodeFirstMatch(CCodeSection& section, std::span<const CAsmForm> forms, CFormChoices<3>& choices,
                     const CAsmOperand& op1, const CAsmOperand& op2, const CAsmOperand& op3);

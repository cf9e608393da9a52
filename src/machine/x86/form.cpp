#include "machine/x86/form.h"

#include "machine/code_section.h"

namespace {

using Operands = std::array<const CAsmOperand*, 3>;

// The operand whose pattern lies in first..last, or else the fallback.
const CAsmOperand& FindOperand(const CAsmForm& form, const Operands& operands, EAsmPattern first,
                               EAsmPattern last, const CAsmOperand& fallback)
{
    for (size_t i = 0; i < operands.size(); ++i) {
        if (form.m_aPatterns[i] >= first && form.m_aPatterns[i] <= last)
            return *operands[i];
    }
    return fallback;
}

int EncodeForm(CCodeSection& section, const CAsmForm& form, const Operands& operands)
{
    static constexpr CAsmOperand kNoRegister;
    const CAsmOperand& reg = FindOperand(form, operands, eReg8, eMmxReg, kNoRegister);
    const CAsmOperand& rm = FindOperand(form, operands, eRM8, eDirectMem32, reg);
    const CAsmOperand& imm = FindOperand(form, operands, eImm8, eImm32, rm);

    const EAsmWidth width = form.m_nWidth;
    const int opcode = form.m_nOpcode;
    const int regNumber = GetRegisterNumber(reg.GetReg());
    const int regField = form.m_nDigit == CAsmForm::kNoDigit ? regNumber : form.m_nDigit;

    // clang-format off
    switch (form.m_nShape) {
    case eOp:            return section.EncodeOp(width, opcode + regNumber);
    case eOp0F:          return section.EncodeOp0F(width, opcode + regNumber);
    case eOpImm:         return section.EncodeOpImm(width, opcode + regNumber, imm);
    case eOpImm8:        return section.EncodeOpImm8(width, opcode + regNumber, imm);
    case eOpImm16:       return section.EncodeOpImm16(width, opcode + regNumber, imm);
    case eOpImm32:       return section.EncodeOpImm32(width, opcode + regNumber, imm);
    case eOp0FImm:       return section.EncodeOp0FImm(width, opcode + regNumber, imm);
    case eOpModRM:       return section.EncodeOpModRM(width, opcode, regField, rm);
    case eOp0FModRM:     return section.EncodeOp0FModRM(width, opcode, regField, rm);
    case eOpModRMImm:    return section.EncodeOpModRMImm(width, opcode, regField, rm, imm);
    case eOpModRMImm8:   return section.EncodeOpModRMImm8(width, opcode, regField, rm, imm);
    case eOp0FModRMImm8: return section.EncodeOp0FModRMImm8(width, opcode, regField, rm, imm);
    }
    // clang-format on
    return 0;
}

// The position of the first form whose patterns the operands fit, or the size of the table when none does.
// `getPatterns` gives the set of patterns that an operand fits.
template <class GetPatterns>
size_t FindFirstMatch(std::span<const CAsmForm> forms, const Operands& operands, GetPatterns getPatterns)
{
    std::array<uint32_t, 3> fits{};
    for (size_t i = 0; i < operands.size(); ++i)
        fits[i] = getPatterns(*operands[i]);
    const auto fitsPattern = [&fits](int i, EAsmPattern pattern) { return fits[i] >> pattern & 1; };
    for (size_t position = 0; position < forms.size(); ++position) {
        const auto [pattern1, pattern2, pattern3] = forms[position].m_aPatterns;
        if (fitsPattern(0, pattern1) && fitsPattern(1, pattern2) && fitsPattern(2, pattern3))
            return position;
    }
    return forms.size();
}

// The choice of a form is made once for each kind of operands, from the patterns of that kind. A section
// that remembers no choice makes it for each instruction, from the patterns of its very operands.
template <int kOperandCount>
int EncodeChosenForm(CCodeSection& section, std::span<const CAsmForm> forms,
                     CFormChoices<kOperandCount>& choices, const Operands& operands)
{
    const auto patternsOfKind = [](const CAsmOperand& op) { return kAsmPatternsOfKind[GetOperandKind(op)]; };
    size_t position = 0;
    if (section.RemembersFormChoices()) {
        uint8_t& choice = choices.At(operands);
        if (choice == 0)
            choice = static_cast<uint8_t>(FindFirstMatch(forms, operands, patternsOfKind) + 1);
        position = choice - 1;
    } else {
        position = FindFirstMatch(forms, operands, GetFittingPatterns);
    }
    return position < forms.size() ? EncodeForm(section, forms[position], operands) : 0;
}

constexpr CAsmOperand kNoOperand;

} // namespace

int EncodeFirstMatch(CCodeSection& section, std::span<const CAsmForm> forms, CFormChoices<1>& choices,
                     const CAsmOperand& op)
{
    return EncodeChosenForm(section, forms, choices, {&op, &kNoOperand, &kNoOperand});
}

int EncodeFirstMatch(CCodeSection& section, std::span<const CAsmForm> forms, CFormChoices<2>& choices,
                     const CAsmOperand& op1, const CAsmOperand& op2)
{
    return EncodeChosenForm(section, forms, choices, {&op1, &op2, &kNoOperand});
}

int EncodeFirstMatch(CCodeSection& section, std::span<const CAsmForm> forms, CFormChoices<3>& choices,
                     const CAsmOperand& op1, const CAsmOperand& op2, const CAsmOperand& op3)
{
    return EncodeChosenForm(section, forms, choices, {&op1, &op2, &op3});
}

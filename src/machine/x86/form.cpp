#include "machine/x86/form.h"

#include "machine/code_section.h"

namespace {

using Operands = std::array<const CAsmOperand*, 3>;

// The set of patterns that an operand fits. Testing a form then costs one bit for each operand.
class CPatternSet {
public:
    explicit CPatternSet(const CAsmOperand& op)
    {
        if (op.IsNone())
            Add(eNoOperand, true);
        else if (op.IsImm32())
            AddImmediatePatterns(op);
        else
            AddRegisterAndMemoryPatterns(op);
    }

    bool Contains(EAsmPattern pattern) const { return m_nBits >> pattern & 1; }

private:
    void Add(EAsmPattern pattern, bool fits) { m_nBits |= uint32_t{fits} << pattern; }

    void AddImmediatePatterns(const CAsmOperand& op)
    {
        Add(eZero, op.IsImm8() && op.GetValue() == 0);
        Add(eOne, op.IsImm8() && op.GetValue() == 1);
        Add(eThree, op.IsImm8() && op.GetValue() == 3);
        Add(eImm8, op.IsImm8());
        Add(eImm16, op.IsImm16());
        Add(eImm32, op.IsImm32());
    }

    void AddRegisterAndMemoryPatterns(const CAsmOperand& op)
    {
        Add(eAL, op.IsAL());
        Add(eAX, op.IsAX());
        Add(eEAX, op.IsEAX());
        Add(eCL, op.IsCL());
        Add(eDX, op.IsDX());
        Add(eReg8, op.IsReg8());
        Add(eReg16, op.IsReg16());
        Add(eReg32, op.IsReg32());
        Add(eMmxReg, op.IsMmxReg());
        Add(eRM8, op.IsRM8());
        Add(eRM16, op.IsRM16());
        Add(eRM32, op.IsRM32());
        Add(eMmxRM, op.IsMmxRM());
        Add(eMem16, op.IsMemory() && op.IsRM16());
        Add(eMem32, op.IsMemory() && op.IsRM32());
        Add(eDirectMem8, op.IsDirectMem8());
        Add(eDirectMem16, op.IsDirectMem16());
        Add(eDirectMem32, op.IsDirectMem32());
    }

    uint32_t m_nBits = 0;
};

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

} // namespace

int EncodeFirstMatch(CCodeSection& section, std::span<const CAsmForm> forms, const CAsmOperand& op1,
                     const CAsmOperand& op2, const CAsmOperand& op3)
{
    const CPatternSet fits1(op1), fits2(op2), fits3(op3);
    for (const CAsmForm& form : forms) {
        const auto [pattern1, pattern2, pattern3] = form.m_aPatterns;
        if (fits1.Contains(pattern1) && fits2.Contains(pattern2) && fits3.Contains(pattern3))
            return EncodeForm(section, form, {&op1, &op2, &op3});
    }
    return 0;
}

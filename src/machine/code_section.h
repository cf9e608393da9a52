#pragma once

#include "foundation/dyn_array.h"
#include "foundation/flag_object.h"
#include "foundation/ref_ptr.h"
#include "machine/x86/mnemonics.h"
#include "machine/x86/operand.h"
#include "machine/x86/width.h"
#include "model/label.h"

#include <cstdint>
#include <span>

// The 32-bit displacement field of a jump or a call, and the label that it must reach.
struct CLabelFixup {
    int32_t m_nOffset = 0;
    CRefPtr<CLabel> m_pLabel{};
};

// The machine code of a module while it is being generated, and the x86 encoder that appends to it.
//
// An emit call picks an instruction family, the family picks the first of its forms that fits the
// operands, and the form is written through a shape. Each of them returns the number of bytes it
// appended: a whole instruction, or 0 and nothing at all.
class CCodeSection : public CFlagObject {
public:
    CCodeSection();

    std::span<const uint8_t> GetCode() const { return {m_Code.begin(), m_Code.end()}; }
    // This is also the offset of the next instruction.
    int32_t GetCodeSize() const { return m_Code.GetSize(); }

    // Only the emit pass may leave a trace. Outside it every call that writes code, fixups or data, or places
    // a label, does nothing, so that the analysis pass can make the very same calls. A section that no
    // translation drives is always in the emit pass.
    void SetPass(ETranslationPass pass) { m_nPass = pass; }
    ETranslationPass GetPass() const { return m_nPass; }
    bool IsEmitPass() const { return m_nPass == eEmitPass; }

    // The code is an EAsmCode and a register an EAsmRegister. Trailing empty operands do not count.
    int Emit0(int code);
    int Emit1(int code, const CAsmOperand& op);
    int Emit2(int code, const CAsmOperand& op1, const CAsmOperand& op2);
    int EmitReg(int code, int reg) { return Emit1(code, CAsmRegister(reg)); }
    int EmitRegReg(int code, int reg1, int reg2) { return EmitRegOp(code, reg1, CAsmRegister(reg2)); }
    int EmitRegOp(int code, int reg, const CAsmOperand& op) { return Emit2(code, CAsmRegister(reg), op); }
    int EmitOpReg(int code, const CAsmOperand& op, int reg) { return Emit2(code, op, CAsmRegister(reg)); }

    // Each table of forms remembers the form that it chose for each kind of operands (x86/form.h). A
    // section told not to use them chooses afresh for every instruction, so that a test can compare.
    void SetFormChoicesRemembered(bool remembered) { m_bRemembersFormChoices = remembered; }
    bool RemembersFormChoices() const { return m_bRemembersFormChoices; }

    // Whether any emit call found no encoding. The code then lacks an instruction and must not be used.
    bool HasRefusedInstruction() const { return m_bRefusedInstruction; }

    // Gives the label the offset of the next instruction.
    void PlaceLabel(CLabel* label) const;
    // The four bytes at the offset must be the displacement that ends a jump or a call.
    void AddLabelFixup(int32_t offset, CLabel* label);
    int GetLabelFixupCount() const { return m_LabelFixups.GetSize(); }
    // Makes every such displacement reach its label's position, and returns how many there are.
    int ResolveLabelFixups();

    // The emit calls note here the last four bytes of each instruction that has a fixup operand. The
    // list is only a record: nothing is patched from it.
    int AddFixup(int32_t offset) { return IsEmitPass() ? m_FixupOffsets.Add(offset) : -1; }
    const CDynArray<int32_t>& GetFixupOffsets() const { return m_FixupOffsets; }

    int PutByte(int value)
    {
        *m_Code.AddEmpty(1) = static_cast<uint8_t>(value);
        return 1;
    }
    int PutWord(int value) { return PutLittleEndian(static_cast<uint32_t>(value), 2); }
    int PutDword(int32_t value) { return PutLittleEndian(static_cast<uint32_t>(value), 4); }
    int PutOperandSizePrefix(bool wanted);

    // A shape is named after the fields it writes. A plain "Imm" is as wide as the instruction.
    int EncodeOp(EAsmWidth width, int opcode);
    int EncodeOp0F(EAsmWidth width, int opcode);
    int EncodeOp2(EAsmWidth width, int first, int second);

    using ImmShape = int(EAsmWidth width, int opcode, const CAsmOperand& imm);
    ImmShape EncodeOpImm, EncodeOpImm8, EncodeOpImm16, EncodeOpImm32;
    ImmShape EncodeOp0FImm, EncodeOp0FImm8, EncodeOp0FImm16;

    using ModRMShape = int(EAsmWidth width, int opcode, int regField, const CAsmOperand& rm);
    ModRMShape EncodeOpModRM, EncodeOp0FModRM;

    using ModRMImmShape = int(EAsmWidth width, int opcode, int regField, const CAsmOperand& rm,
                              const CAsmOperand& imm);
    ModRMImmShape EncodeOpModRMImm, EncodeOpModRMImm8, EncodeOp0FModRMImm8;

    // The instruction families, by their number of operands. The handler tables give their groups.
    using Family0 = int(int code);
    Family0 AsmInvalid0, AsmSimple, AsmSimple2, AsmRet;

    using Family1 = int(int code, const CAsmOperand& op);
    Family1 AsmInvalid1, AsmGroup5, AsmIncDec, AsmUnary, AsmBswap, AsmImul1, AsmInt, AsmJcc, AsmJcxz, AsmCall,
        AsmJmp, AsmLoop, AsmPop, AsmPush, AsmRetImm, AsmSetcc;

    using Family2 = int(int code, const CAsmOperand& op1, const CAsmOperand& op2);
    Family2 AsmInvalid2, AsmAlu, AsmArpl, AsmRegRM, AsmBitTest, AsmXadd, AsmEnter, AsmImul2, AsmIn, AsmOut,
        AsmMov, AsmMovExtend, AsmShift, AsmTest, AsmXchg, AsmMove0F10, AsmCmov, AsmMmxUnpack, AsmMmxArith,
        AsmMovq, AsmMovd, AsmMmxShift;

    using Family3 = int(int code, const CAsmOperand& op1, const CAsmOperand& op2, const CAsmOperand& op3);
    Family3 AsmInvalid3, AsmImul3, AsmShiftDouble;

protected:
    // Code and data are appended a few bytes at a time, so their arrays grow in large steps.
    static constexpr int kGrowBy = 4096;

    // These read and overwrite four bytes that lie inside the code.
    int32_t GetCodeDword(int32_t offset) const;
    void SetCodeDword(int32_t offset, int32_t value);

    CDynArray<uint8_t> m_Code{};
    CDynArray<int32_t> m_FixupOffsets{};
    CDynArray<CLabelFixup> m_LabelFixups{};

private:
    int FinishEmit(int length, bool hasFixup);
    // Appends the low `count` bytes of the value, the lowest first, and returns their number. The array grows
    // once for the whole field.
    int PutLittleEndian(uint32_t value, int count)
    {
        uint8_t* bytes = m_Code.AddEmpty(count);
        for (int i = 0; i < count; ++i)
            bytes[i] = static_cast<uint8_t>(value >> 8 * i);
        return count;
    }

    ETranslationPass m_nPass = eEmitPass;
    bool m_bRefusedInstruction = false;
    bool m_bRemembersFormChoices = true;
};

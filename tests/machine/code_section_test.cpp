/*
 * Checks emitted code byte by byte, where jumps first note the offsets of their fields and
 * ResolveLabelFixups fills in the distances once the labels have positions.
 */
#include "machine/code_section.h"
#include "machine/x86/operands.h"
#include "support/hex.h"

#include <gtest/gtest.h>

namespace {

void EmitJump(CCodeSection& section, int code, CLabel* label)
{
    section.Emit1(code, FixupImm(0));
    // The field is the instruction's last four bytes, so it is found from the end whatever the
    // opcode's length.
    section.AddLabelFixup(section.GetCodeSize() - 4, label);
}

TEST(CodeSection, JumpsReachTheirLabelsInBothDirections)
{
    CCodeSection section;
    {
        // The fixups alone keep the labels alive until they are resolved.
        const auto top = MakeRef<CLabel>(0), end = MakeRef<CLabel>(1);
        section.Emit0(eAsmCdq);
        top->SetPosition(section.GetCodeSize());
        EmitJump(section, eAsmJe, end.Get());
        EmitJump(section, eAsmJmp, top.Get());
        EmitJump(section, eAsmCall, end.Get());
        end->SetPosition(section.GetCodeSize());
    }
    EXPECT_EQ(section.ResolveLabelFixups(), 3);
    // The field of je ends at 7 and end lies at 17, hence 0A; that of jmp ends at 12 and top lies
    // at 1, hence -11 or F5.
    EXPECT_EQ(ToHex(section.GetCode()), "99 0F 84 0A 00 00 00 E9 F5 FF FF FF E8 00 00 00 00");
}

TEST(CodeSection, AnInstructionWithFixupOperandsIsNotedOnce)
{
    const CAsmMemory fixupAddress(eRegEBX, eRegNone, 0, 0, 4, true);
    CCodeSection section;
    section.EmitRegOp(eAsmMov, eRegEAX, Imm(1));
    section.Emit1(eAsmJe, FixupImm(0));
    section.EmitOpReg(eAsmMov, fixupAddress, eRegEAX);
    section.Emit2(eAsmMov, fixupAddress, FixupImm(0));

    const CDynArray<int32_t>& offsets = section.GetFixupOffsets();
    // The last mov has fixups in its displacement at 19 and its immediate at 23, and only 23 is
    // noted.
    EXPECT_EQ(std::vector(offsets.begin(), offsets.end()), (std::vector{7, 13, 23}));
}

TEST(CodeSection, ARefusalOutlastsLaterInstructions)
{
    CCodeSection section;
    section.EmitRegReg(eAsmMov, eRegEBP, eRegESP);
    EXPECT_FALSE(section.HasRefusedInstruction());
    // A shift count of 200 is refused and adds no bytes.
    section.EmitRegOp(eAsmShl, eRegEAX, Imm(200));
    section.EmitReg(eAsmPop, eRegEBP);
    EXPECT_TRUE(section.HasRefusedInstruction());
    EXPECT_EQ(ToHex(section.GetCode()), "89 E5 5D");
}

} // namespace

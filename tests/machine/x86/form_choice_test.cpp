#include "machine/x86/form.h"
#include "machine/x86/operands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

std::vector<CAsmOperand> MakeOperandTable()
{
    std::vector<CAsmOperand> operands = {CAsmOperand{}};
    for (int reg = -1; reg <= 0x9F; ++reg)
        operands.push_back(CAsmRegister(reg));
    for (int reg : {0x100, INT_MIN, INT_MAX})
        operands.push_back(CAsmRegister(reg));
    for (int32_t value :
         {INT_MIN, -32769, -32768, -129, -128, -1, 0, 1, 2, 3, 4, 127, 128, 32767, 32768, INT_MAX}) {
        operands.push_back(Imm(value));
        operands.push_back(FixupImm(value));
    }
    for (int size : {-1, 0, 1, 2, 3, 4, 5, 8}) {
        for (int base : {eRegNone, eRegEAX, eRegESP, eRegEBP, eRegAX}) {
            for (int index : {eRegNone, eRegESI}) {
                for (int scale : {1, 4}) {
                    for (bool fixup : {false, true})
                        operands.push_back(CAsmMemory(base, index, scale, -4, size, fixup));
                }
            }
        }
    }
    CAsmOperand unknown;
    unknown.m_nKind = static_cast<CAsmOperand::EKind>(CAsmOperand::eMemoryFixup + 1);
    operands.push_back(unknown);
    return operands;
}

TEST(FormChoice, AnOperandFitsThePatternsOfItsKind)
{
    for (const CAsmOperand& op : MakeOperandTable()) {
        EXPECT_EQ(kAsmPatternsOfKind[GetOperandKind(op)], GetFittingPatterns(op))
            << "kind " << op.m_nKind << ", register " << op.m_nReg << ", index " << op.m_nIndex << ", value "
            << op.m_nValue << ", size " << op.m_nSize;
    }
}

// A second operand of each kind, unlike the first in all that the patterns do not see.
const CAsmOperand kOtherOperandOfKind[kAsmOperandKindCount] = {
    CAsmOperand{},
    CAsmMemory(eRegEAX, eRegNone, 0, 0, 3),
    Imm(0),
    Imm(1),
    Imm(3),
    Imm(127),
    Imm(-32768),
    FixupImm(0),
    kAL,
    kCL,
    CAsmRegister(eRegAH),
    kAX,
    kDX,
    CAsmRegister(eRegSP),
    kEAX,
    kESP,
    kMM0,
    CAsmMemory(eRegESP, eRegEDI, 8, 300, 1, true),
    CAsmMemory(eRegNone, eRegEAX, 4, 0, 2),
    CAsmMemory(eRegESI, eRegEDI, 2, -129, 4, true),
    CAsmMemory(eRegNone, eRegNone, 0, 0x12345678, 1, true),
    CAsmMemory(eRegNone, eRegNone, 0, -1, 2, true),
    CAsmMemory(eRegNone, eRegNone, 0, 0x7FFFFFFF, 4, true),
};

// One section remembers the choices of the forms, the other scans for every instruction.
class CBothWays {
public:
    CBothWays() { m_Scanning.SetFormChoicesRemembered(false); }

    // Whether both sections took the same bytes, or refused alike.
    template <class Encode>
    testing::AssertionResult Agree(const Encode& encode)
    {
        const int start = m_Remembering.GetCodeSize();
        const int remembered = encode(m_Remembering);
        const int scanned = encode(m_Scanning);
        if (remembered == scanned && m_Scanning.GetCodeSize() == start + scanned &&
            std::ranges::equal(m_Remembering.GetCode().subspan(start), m_Scanning.GetCode().subspan(start)))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << remembered << " bytes remembered, " << scanned << " scanned";
    }

private:
    CCodeSection m_Remembering;
    CCodeSection m_Scanning;
};

// Every family takes every combination of the kinds of operands both ways, under many variants. The first
// operand of each kind makes the choices that the other must then share, in every later variant too.
TEST(FormChoice, TheRememberedFormIsTheOneThatTheScanFinds)
{
    std::vector<int> variants;
    for (int variant = 0; variant <= 0x21; ++variant)
        variants.push_back(variant);
    variants.insert(variants.end(), {0xFF, 0x8000});
    const std::vector<int> variantsOfThree = {0, 1, 2, 0x8000};

    CBothWays both;
    for (int group = 0; group < kAsmGroupCount; ++group) {
        for (int variant : variants) {
            const int code = group << 8 | variant;
            SCOPED_TRACE(testing::Message() << "code " << std::hex << code);
            ASSERT_TRUE(
                both.Agree([&](CCodeSection& section) { return (section.*g_AsmHandlers0[group])(code); }));
            for (const CAsmOperand* samples : {kAsmOperandOfKind, kOtherOperandOfKind}) {
                for (int kind1 = 0; kind1 < kAsmOperandKindCount; ++kind1) {
                    const CAsmOperand& op1 = samples[kind1];
                    ASSERT_TRUE(both.Agree([&](CCodeSection& section) {
                        return (section.*g_AsmHandlers1[group])(code, op1);
                    })) << "kind "
                        << kind1;
                    for (int kind2 = 0; kind2 < kAsmOperandKindCount; ++kind2) {
                        const CAsmOperand& op2 = samples[kind2];
                        ASSERT_TRUE(both.Agree([&](CCodeSection& section) {
                            return (section.*g_AsmHandlers2[group])(code, op1, op2);
                        })) << "kinds "
                            << kind1 << ", " << kind2;
                        if (std::ranges::find(variantsOfThree, variant) == variantsOfThree.end())
                            continue;
                        for (int kind3 = 0; kind3 < kAsmOperandKindCount; ++kind3) {
                            const CAsmOperand& op3 = samples[kind3];
                            ASSERT_TRUE(both.Agree([&](CCodeSection& section) {
                                return (section.*g_AsmHandlers3[group])(code, op1, op2, op3);
                            })) << "kinds "
                                << kind1 << ", " << kind2 << ", " << kind3;
                        }
                    }
                }
            }
        }
    }
}

} // namespace

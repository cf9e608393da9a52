#include "machine/x86/operands.h"
#include "support/hex.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// An empty string of bytes stands for a refusal.
void ExpectAppended(const CCodeSection& section, int length, const char* bytes)
{
    EXPECT_EQ(ToHex(section.GetCode()), bytes);
    EXPECT_EQ(length, section.GetCodeSize()) << bytes;
}

struct CInstruction {
    int m_nCode = 0;
    std::vector<CAsmOperand> m_aOperands{};
    const char* m_pBytes = "";
};

void ExpectEncodings(const std::vector<CInstruction>& instructions)
{
    for (const auto& [code, operands, bytes] : instructions) {
        SCOPED_TRACE(testing::Message() << "code " << std::hex << code);
        CCodeSection section;
        ExpectAppended(section, Emit(section, code, operands), bytes);
        EXPECT_EQ(section.HasRefusedInstruction(), *bytes == '\0');
    }
}

TEST(Encoding, InstructionsOfCompiledScripts)
{
    ExpectEncodings({
        {eAsmCdq, {}, "99"},
        {eAsmAdd, {kEAX, Imm(1)}, "05 01 00 00 00"},
        {eAsmOr, {kEAX, Mem(eRegESI, 0)}, "0B 06"},
        {eAsmAnd, {kEAX, kEAX}, "21 C0"},
        {eAsmSub, {kEDI, Imm(1)}, "83 EF 01"},
        {eAsmSub, {kESP, Imm(127)}, "83 EC 7F"},
        {eAsmSub, {kESP, Imm(128)}, "81 EC 80 00 00 00"},
        {eAsmXor, {kEAX, kEAX}, "31 C0"},
        {eAsmCmp, {kEAX, Imm(10)}, "3D 0A 00 00 00"},
        {eAsmCmp, {kEAX, Mem(eRegEBP, -4)}, "3B 45 FC"},
        {eAsmLea, {kEAX, Mem(eRegEBP, -4)}, "8D 45 FC"},
        {eAsmInc, {kEAX}, "40"},
        {eAsmDec, {kEAX}, "48"},
        {eAsmNot, {kEAX}, "F7 D0"},
        {eAsmNeg, {kEAX}, "F7 D8"},
        {eAsmIdiv, {kECX}, "F7 F9"},
        {eAsmImul, {kEDX}, "F7 EA"},
        {eAsmJe, {FixupImm(0)}, "0F 84 00 00 00 00"},
        {eAsmJne, {FixupImm(0)}, "0F 85 00 00 00 00"},
        {eAsmJl, {FixupImm(0)}, "0F 8C 00 00 00 00"},
        {eAsmJge, {FixupImm(0)}, "0F 8D 00 00 00 00"},
        {eAsmJle, {FixupImm(0)}, "0F 8E 00 00 00 00"},
        {eAsmJg, {FixupImm(0)}, "0F 8F 00 00 00 00"},
        {eAsmCall, {FixupImm(0)}, "E8 00 00 00 00"},
        {eAsmJmp, {FixupImm(0)}, "E9 00 00 00 00"},
        {eAsmMov, {kEAX, Imm(5)}, "B8 05 00 00 00"},
        {eAsmMov, {kECX, FixupImm(1)}, "B9 01 00 00 00"},
        {eAsmMov, {kEBP, kESP}, "89 E5"},
        {eAsmMov, {Mem(eRegESI, 4), kEAX}, "89 46 04"},
        {eAsmMov, {kEAX, Mem(eRegEBP, 8)}, "8B 45 08"},
        {eAsmPop, {kEDI}, "5F"},
        {eAsmPush, {kEBP}, "55"},
        {eAsmShl, {kEAX, Imm(1)}, "D1 E0"},
        {eAsmShl, {kEAX, kCL}, "D3 E0"},
        {eAsmShr, {kEAX, Imm(3)}, "C1 E8 03"},
        {eAsmRet, {Imm(0)}, "C3"},
        {eAsmRet, {Imm(12)}, "C2 0C 00"},
    });
}

// A disassembler cannot tell these from the other encodings of the same instruction.
TEST(Encoding, TheFirstFormThatFitsWins)
{
    ExpectEncodings({
        {eAsmAdd, {kAL, Imm(1)}, "04 01"},
        {eAsmAdd, {kAX, Imm(1)}, "66 05 01 00"},
        {eAsmAdd, {kCX, Imm(-128)}, "66 83 C1 80"},
        {eAsmAdd, {kECX, FixupImm(1)}, "81 C1 01 00 00 00"},
        {eAsmAdd, {kAL, kCL}, "00 C8"},
        {eAsmInc, {kCX}, "66 41"},
        {eAsmImul, {kECX, Imm(5)}, "6B C9 05"},
        {eAsmImul, {kCX, kAX, Imm(5)}, "66 6B C8 05"},
        {eAsmJe, {Imm(5)}, "74 05"},
        {eAsmJmp, {Imm(5)}, "EB 05"},
        {eAsmJmp, {Imm(300)}, "66 E9 2C 01"},
        {eAsmCall, {Imm(5)}, "66 E8 05 00"},
        {eAsmPush, {Imm(5)}, "6A 05"},
        {eAsmPush, {Imm(300)}, "66 68 2C 01"},
        {eAsmMov, {kAL, Mem(eRegNone, 16, 1)}, "A0 10 00 00 00"},
        {eAsmMov, {kEAX, Mem(eRegNone, 16)}, "A1 10 00 00 00"},
        {eAsmMov, {Mem(eRegNone, 16, 2), kAX}, "66 A3 10 00 00 00"},
        {eAsmMov, {kCL, Imm(1)}, "B1 01"},
        {eAsmShl, {kAL, Imm(1)}, "D0 E0"},
        {0x1000, {Imm(3)}, "CC"},
        {0x1E00, {kEAX, Imm(1)}, "A9 01 00 00 00"},
        {0x1E00, {kECX, kEDX}, "85 D1"},
        {0x1F00, {kEAX, kECX}, "91"},
        {0x1F00, {kCX, kAX}, "66 91"},
        {0x1F00, {kECX, kEDX}, "87 D1"},
        {0x2400, {kMM0, kMM1}, "0F 6F C1"},
    });
}

// Disassemblers read these opcodes as SSE moves, so only their bytes can be checked.
TEST(Encoding, MovesAt0F10)
{
    ExpectEncodings({
        {0x2000, {kAL, kCL}, "0F 10 C8"},
        {0x2000, {kAX, kCX}, "66 0F 11 C8"},
        {0x2000, {kEAX, kECX}, "0F 11 C8"},
        {0x2000, {kCL, Mem(eRegEBX, 0, 1)}, "0F 12 0B"},
        {0x2000, {kCX, Mem(eRegEBX, 0, 2)}, "66 0F 13 0B"},
        {0x2000, {kECX, Mem(eRegEBX, 0)}, "0F 13 0B"},
    });
}

TEST(Encoding, ARefusedInstructionAppendsNothingAndIsRemembered)
{
    const CAsmOperand badAddress = Indexed(eRegEAX, eRegESP, 2);
    ExpectEncodings({
        {0x0000, {}},
        {0x2700, {}},
        {0x7F00, {kEAX}},
        {0x2700, {kEAX, kEAX}},
        {eAsmAdd | 0x8000, {kEAX, kEAX}},
        {0x0500, {kAX}},
        {eAsmAdd, {kEAX}},
        {eAsmMov, {CAsmOperand(), kEAX}},
        {eAsmMov, {kEAX, kAX}},
        {eAsmMov, {kAL, Imm(128)}},
        {eAsmMov, {kAX, Imm(32768)}},
        {eAsmMov, {kAX, FixupImm(0)}},
        {eAsmLea, {kEAX, kECX}},
        {eAsmPush, {Mem(eRegEBP, 8)}},
        {eAsmPop, {Indexed(eRegNone, eRegESI, 2)}},
        {eAsmShl, {kEAX, Imm(200)}},
        {eAsmShl, {kEAX, FixupImm(1)}},
        {eAsmShl, {kEAX, kAL}},
        {eAsmRet, {Imm(32768)}},
        {0x0B00, {Imm(16), Imm(128)}},
        {0x0E00, {kAL, Imm(128)}},
        {0x1200, {Imm(128)}},
        {0x2200, {kMM0, kEAX}},
        {0x2400, {kMM0, Mem(eRegEAX, 0, 8)}},
        // A form fits these, and only the address has no encoding.
        {eAsmMov, {kEAX, badAddress}},
        {eAsmMov, {badAddress, Imm(1)}},
        {eAsmAdd, {badAddress, Imm(1)}},
        {0x0700, {badAddress, Imm(1)}},
        {eAsmInc, {Mem(eRegBX, 0, 2)}},
    });
}

TEST(Encoding, AddressesTakeTheirShortestForm)
{
    const std::pair<CAsmOperand, const char*> cases[] = {
        {Mem(eRegEBX, 0), "0B"},
        {Mem(eRegEBX, 127), "4B 7F"},
        {Mem(eRegEBX, 128), "8B 80 00 00 00"},
        {Mem(eRegEBP, 0), "4D 00"},
        {Mem(eRegEBP, -128), "4D 80"},
        {Mem(eRegEBP, -129), "8D 7F FF FF FF"},
        {Mem(eRegESP, 0), "0C 24"},
        {Mem(eRegESP, 8), "4C 24 08"},
        {Mem(eRegNone, 0), "0D 00 00 00 00"},
        {Indexed(eRegEBX, eRegESI, 4), "0C B3"},
        {Indexed(eRegEBP, eRegESI, 2), "4C 75 00"},
        {Indexed(eRegNone, eRegESI, 1, 8), "4E 08"},
        {Indexed(eRegNone, eRegESI, 2, 8), "0C 75 08 00 00 00"},
        {CAsmMemory(eRegEBX, eRegNone, 0, 0, 4, true), "8B 00 00 00 00"},
        {CAsmMemory(eRegEBX, eRegESI, 1, 0, 4, true), "8C 33 00 00 00 00"},
        {kEDX, "CA"},
        {Indexed(eRegEBX, eRegESP, 1), ""},
        {Indexed(eRegEBX, eRegSI, 1), ""},
        {Indexed(eRegBX, eRegESI, 1), ""},
        {Indexed(eRegEBX, eRegESI, 0), ""},
        {Indexed(eRegEBX, eRegESI, 3), ""},
        {CAsmRegister(eRegNone), ""},
        {Imm(0), ""},
    };
    for (const auto& [operand, bytes] : cases) {
        CCodeSection section;
        ExpectAppended(section, operand.EncodeModRMForReg(section, eRegECX), bytes);
    }
}

TEST(Encoding, PrimitivesThatNoFamilyReaches)
{
    const std::pair<std::function<int(CCodeSection&)>, const char*> cases[] = {
        {[](auto& s) { return s.EncodeOp0FImm8(eAsmWidth16, 0x11, Imm(300)); }, "66 0F 11 2C"},
        {[](auto& s) { return s.EncodeOp0FImm16(eAsmWidth32, 0x11, Imm(-2)); }, "0F 11 FE FF"},
        {[](auto& s) { return s.EncodeOpImm(eAsmWidth64, 0x11, Imm(1)); }, "11"},
        {[](auto& s) { return kEAX.EncodeModRMForReg(s, eRegNone); }, ""},
    };
    for (const auto& [encode, bytes] : cases) {
        CCodeSection section;
        ExpectAppended(section, encode(section), bytes);
    }
}

} // namespace

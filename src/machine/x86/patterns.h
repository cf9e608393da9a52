#pragma once

#include "machine/x86/operand.h"

#include <array>
#include <cstdint>

// What a form asks of one operand. The kind of pattern also says where the operand goes.
// clang-format off
enum EAsmPattern : uint8_t {
    // The opcode implies these, so they are not written.
    eNoOperand, eAL, eAX, eEAX, eCL, eDX, eZero, eOne, eThree,
    // These go into the reg field of the ModRM byte, or are added to the opcode when there is none.
    eReg8, eReg16, eReg32, eMmxReg,
    // These go into the r/m part of the ModRM byte. Without one, the address is written as an immediate.
    eRM8, eRM16, eRM32, eMmxRM, eMem16, eMem32, eDirectMem8, eDirectMem16, eDirectMem32,
    // These end the instruction.
    eImm8, eImm16, eImm32,
};
// clang-format on

// The set of patterns that an operand fits, a bit for each. This is what the patterns mean.
constexpr uint32_t GetFittingPatterns(const CAsmOperand& op)
{
    uint32_t bits = 0;
    const auto add = [&bits](EAsmPattern pattern, bool fits) { bits |= uint32_t{fits} << pattern; };
    if (op.IsNone()) {
        add(eNoOperand, true);
    } else if (op.IsImm32()) {
        add(eZero, op.IsImm8() && op.GetValue() == 0);
        add(eOne, op.IsImm8() && op.GetValue() == 1);
        add(eThree, op.IsImm8() && op.GetValue() == 3);
        add(eImm8, op.IsImm8());
        add(eImm16, op.IsImm16());
        add(eImm32, op.IsImm32());
    } else {
        add(eAL, op.IsAL());
        add(eAX, op.IsAX());
        add(eEAX, op.IsEAX());
        add(eCL, op.IsCL());
        add(eDX, op.IsDX());
        add(eReg8, op.IsReg8());
        add(eReg16, op.IsReg16());
        add(eReg32, op.IsReg32());
        add(eMmxReg, op.IsMmxReg());
        add(eRM8, op.IsRM8());
        add(eRM16, op.IsRM16());
        add(eRM32, op.IsRM32());
        add(eMmxRM, op.IsMmxRM());
        add(eMem16, op.IsMemory() && op.IsRM16());
        add(eMem32, op.IsMemory() && op.IsRM32());
        add(eDirectMem8, op.IsDirectMem8());
        add(eDirectMem16, op.IsDirectMem16());
        add(eDirectMem32, op.IsDirectMem32());
    }
    return bits;
}

// Operands of one kind fit the same patterns, so a form that takes one of them takes them all. An unfit
// operand, such as a register or an address of a size that no instruction has, fits none.
// clang-format off
enum EAsmOperandKind : uint8_t {
    eKindNone, eKindUnfit,
    eKindZero, eKindOne, eKindThree, eKindImm8, eKindImm16, eKindImm32,
    eKindAL, eKindCL, eKindReg8, eKindAX, eKindDX, eKindReg16, eKindEAX, eKindReg32, eKindMmxReg,
    eKindMem8, eKindMem16, eKindMem32, eKindDirectMem8, eKindDirectMem16, eKindDirectMem32,
    kAsmOperandKindCount
};
// clang-format on

// An operand of each kind, in the order of the kinds.
inline constexpr CAsmOperand kAsmOperandOfKind[kAsmOperandKindCount] = {
    CAsmOperand{},
    CAsmRegister(eRegNone),
    CAsmImmediate(0),
    CAsmImmediate(1),
    CAsmImmediate(3),
    CAsmImmediate(-128),
    CAsmImmediate(128),
    CAsmImmediate(0x8000),
    CAsmRegister(eRegAL),
    CAsmRegister(eRegCL),
    CAsmRegister(eRegBH),
    CAsmRegister(eRegAX),
    CAsmRegister(eRegDX),
    CAsmRegister(eRegDI),
    CAsmRegister(eRegEAX),
    CAsmRegister(eRegEDI),
    CAsmRegister(eRegMM7),
    CAsmMemory(eRegEBP, eRegNone, 0, -4, 1),
    CAsmMemory(eRegEBP, eRegNone, 0, -4, 2),
    CAsmMemory(eRegEBP, eRegNone, 0, -4, 4),
    CAsmMemory(eRegNone, eRegNone, 0, 4, 1),
    CAsmMemory(eRegNone, eRegNone, 0, 4, 2),
    CAsmMemory(eRegNone, eRegNone, 0, 4, 4),
};

// The patterns that operands of each kind fit.
inline constexpr std::array<uint32_t, kAsmOperandKindCount> kAsmPatternsOfKind = [] {
    std::array<uint32_t, kAsmOperandKindCount> patterns{};
    for (int kind = 0; kind < kAsmOperandKindCount; ++kind)
        patterns[kind] = GetFittingPatterns(kAsmOperandOfKind[kind]);
    return patterns;
}();

namespace AsmOperandKinds {

// The kind whose operands fit these patterns. Every set that an operand can fit has a kind of its own.
constexpr EAsmOperandKind FindKind(uint32_t patterns)
{
    for (int kind = 0; kind < kAsmOperandKindCount; ++kind) {
        if (kAsmPatternsOfKind[kind] == patterns)
            return static_cast<EAsmOperandKind>(kind);
    }
    throw "no kind fits these patterns";
}

// Beyond the codes of size 8, the size of the MMX registers, a register fits no pattern.
constexpr int kRegisterCodeCount = 9 << 4;

inline constexpr std::array<EAsmOperandKind, kRegisterCodeCount> kRegisterKinds = [] {
    std::array<EAsmOperandKind, kRegisterCodeCount> kinds{};
    for (int reg = 0; reg < kRegisterCodeCount; ++reg)
        kinds[reg] = FindKind(GetFittingPatterns(CAsmRegister(reg)));
    return kinds;
}();

constexpr EAsmOperandKind GetImmediateKind(int32_t value)
{
    if (value != static_cast<int8_t>(value))
        return value == static_cast<int16_t>(value) ? eKindImm16 : eKindImm32;
    switch (value) {
    case 0:
        return eKindZero;
    case 1:
        return eKindOne;
    case 3:
        return eKindThree;
    default:
        return eKindImm8;
    }
}

constexpr EAsmOperandKind GetMemoryKind(const CAsmOperand& address)
{
    const bool direct = !address.m_nReg && !address.m_nIndex;
    switch (address.m_nSize) {
    case 1:
        return direct ? eKindDirectMem8 : eKindMem8;
    case 2:
        return direct ? eKindDirectMem16 : eKindMem16;
    case 4:
        return direct ? eKindDirectMem32 : eKindMem32;
    default:
        return eKindUnfit;
    }
}

} // namespace AsmOperandKinds

// The kind of an operand, so that kAsmPatternsOfKind[GetOperandKind(op)] == GetFittingPatterns(op).
constexpr EAsmOperandKind GetOperandKind(const CAsmOperand& op)
{
    using namespace AsmOperandKinds;
    switch (op.m_nKind) {
    case CAsmOperand::eNone:
        return eKindNone;
    case CAsmOperand::eImmediate:
        return GetImmediateKind(op.m_nValue);
    case CAsmOperand::eImmediateFixup:
        return eKindImm32;
    case CAsmOperand::eRegister:
        return static_cast<uint32_t>(op.m_nReg) < kRegisterKinds.size() ? kRegisterKinds[op.m_nReg]
                                                                        : eKindUnfit;
    case CAsmOperand::eMemory:
    case CAsmOperand::eMemoryFixup:
        return GetMemoryKind(op);
    }
    return eKindUnfit;
}

static_assert(
    [] {
        for (int kind = 0; kind < kAsmOperandKindCount; ++kind) {
            if (GetOperandKind(kAsmOperandOfKind[kind]) != kind)
                return false;
            for (int other = 0; other < kind; ++other) {
                if (kAsmPatternsOfKind[other] == kAsmPatternsOfKind[kind])
                    return false;
            }
        }
        return true;
    }(),
    "each kind stands for its own set of patterns, and its operand is of that kind");

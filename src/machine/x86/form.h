#pragma once

#include "machine/x86/operand.h"
#include "machine/x86/width.h"

#include <array>
#include <cstdint>
#include <span>

class CCodeSection;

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

// Writes the first of the forms that takes the operands, and returns its length; 0 when none does.
// Patterns overlap, so the order of a table decides the bytes of every object file: rows never move.
int EncodeFirstMatch(CCodeSection& section, std::span<const CAsmForm> forms, const CAsmOperand& op1,
                     const CAsmOperand& op2 = {}, const CAsmOperand& op3 = {});

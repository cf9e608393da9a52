#pragma once

#include "machine/x86/mnemonics.h"
#include "model/token.h"

#include <algorithm>
#include <array>
#include <optional>

// What an operator becomes in machine code. A unary or binary operator has the instruction at its heart.
// A comparison is a cmp and then one of its signed jumps, and it names the comparison that says the same of
// swapped operands.
struct COperatorCode {
    CToken::EKind m_nKind = CToken::eInvalid;
    std::optional<EAsmCode> m_nInstruction{};
    EAsmCode m_nJumpOnTrue = eAsmJmp;
    EAsmCode m_nJumpOnFalse = eAsmJmp;
    CToken::EKind m_nMirror = CToken::eInvalid;
};

// Note that >> does not keep the sign.
// clang-format off
inline constexpr COperatorCode kOperatorCodes[] = {
    {CToken::eBitNot,     eAsmNot},
    {CToken::eMinusUnary, eAsmNeg},
    {CToken::ePlusPlus,   eAsmInc},
    {CToken::eMinusMinus, eAsmDec},
    {CToken::ePlus,       eAsmAdd},
    {CToken::eMinus,      eAsmSub},
    {CToken::eMultiply,   eAsmImul},
    {CToken::eDivide,     eAsmIdiv},
    {CToken::eModulus,    eAsmIdiv},
    {CToken::eBitAnd,     eAsmAnd},
    {CToken::eBitXor,     eAsmXor},
    {CToken::eBitOr,      eAsmOr},
    {CToken::eShiftLeft,  eAsmShl},
    {CToken::eShiftRight, eAsmShr},
    {CToken::eLT,         {}, eAsmJl,  eAsmJge, CToken::eGT},
    {CToken::eLE,         {}, eAsmJle, eAsmJg,  CToken::eGE},
    {CToken::eGT,         {}, eAsmJg,  eAsmJle, CToken::eLT},
    {CToken::eGE,         {}, eAsmJge, eAsmJl,  CToken::eLE},
    {CToken::eEQ,         {}, eAsmJe,  eAsmJne, CToken::eEQ},
    {CToken::eNE,         {}, eAsmJne, eAsmJe,  CToken::eNE},
};
// clang-format on

// The rows by kind. A kind without a row gets an empty one, which has no instruction.
inline constexpr std::array<COperatorCode, CToken::kKindCount> kOperatorCodesByKind = [] {
    std::array<COperatorCode, CToken::kKindCount> byKind{};
    for (const COperatorCode& row : kOperatorCodes)
        byKind[row.m_nKind] = row;
    return byKind;
}();

constexpr const COperatorCode& GetOperatorCode(CToken::EKind kind)
{
    return kOperatorCodesByKind[kind];
}

// Whether each operator that is typed as arithmetic has an instruction, each comparison its jumps and a
// mirror that mirrors it back, and no kind more than one row.
constexpr bool IsEachOperatorCodedOnce()
{
    for (int index = 0; index < CToken::kKindCount; ++index) {
        const auto kind = static_cast<CToken::EKind>(index);
        const COperatorCode& row = GetOperatorCode(kind);
        if (CToken::GetKindTypeRule(kind) == CToken::eRuleArithmetic && !row.m_nInstruction)
            return false;
        if (CToken::IsComparison(kind) && (row.m_nJumpOnTrue == eAsmJmp || row.m_nJumpOnFalse == eAsmJmp ||
                                           GetOperatorCode(row.m_nMirror).m_nMirror != kind))
            return false;
    }
    const auto hasRow = [](const COperatorCode& row) { return row.m_nKind != CToken::eInvalid; };
    return std::ranges::count_if(kOperatorCodesByKind, hasRow) == std::ranges::ssize(kOperatorCodes);
}

static_assert(IsEachOperatorCodedOnce());

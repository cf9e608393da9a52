#include "codegen/emit/conventions.h"
#include "machine/module_image.h"

#include <algorithm>

namespace {

// The signed jumps that follow a compare, and the comparison that says the same of swapped operands.
struct CComparison {
    CToken::EKind m_nKind = CToken::eInvalid;
    EAsmCode m_nJumpOnTrue = eAsmJmp;
    EAsmCode m_nJumpOnFalse = eAsmJmp;
    CToken::EKind m_nMirror = CToken::eInvalid;
};

// clang-format off
constexpr CComparison kComparisons[] = {
    {CToken::eLT, eAsmJl,  eAsmJge, CToken::eGT},
    {CToken::eLE, eAsmJle, eAsmJg,  CToken::eGE},
    {CToken::eGT, eAsmJg,  eAsmJle, CToken::eLT},
    {CToken::eGE, eAsmJge, eAsmJl,  CToken::eLE},
    {CToken::eEQ, eAsmJe,  eAsmJne, CToken::eEQ},
    {CToken::eNE, eAsmJne, eAsmJe,  CToken::eNE},
};
// clang-format on

void EmitJumpTo(CLabel* label, EAsmCode code, CCodeSection* section)
{
    section->AddLabelFixup(EmitTransfer(section, code), label);
}

} // namespace

void CModuleImage::EmitJump(CLabel* label)
{
    if (IsEmitPass())
        EmitJumpTo(label, eAsmJmp, this);
}

void CModuleImage::EmitCompareJump(CToken::EKind comparison, CLabel* label, bool onTrue, bool swapped)
{
    if (!IsEmitPass())
        return;
    const CComparison* row = std::ranges::find(kComparisons, comparison,
                                               swapped ? &CComparison::m_nMirror : &CComparison::m_nKind);
    EmitJumpTo(label, onTrue ? row->m_nJumpOnTrue : row->m_nJumpOnFalse, this);
}

void CModuleImage::EmitTestJump(CLabel* label, bool onNonZero)
{
    if (!IsEmitPass())
        return;
    EmitRegReg(eAsmAnd, eRegEAX, eRegEAX);
    EmitJumpTo(label, onNonZero ? eAsmJne : eAsmJe, this);
}

// A function that spends the budget returns to a caller that goes on, so the check also leaves below 0.
void CModuleImage::EmitBudgetCheck(CLabel* exhausted)
{
    if (!IsEmitPass())
        return;
    EmitRegOp(eAsmSub, eRegEDI, CAsmImmediate(1));
    EmitJumpTo(exhausted, eAsmJle, this);
}

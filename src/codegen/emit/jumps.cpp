#include "codegen/emit/conventions.h"
#include "codegen/emit/operator_codes.h"
#include "machine/module_image.h"

namespace {

void EmitJumpTo(CLabel* label, EAsmCode code, CCodeSection* section)
{
    section->AddLabelFixup(EmitTransfer(section, code), label);
}

} // namespace

void CModuleImage::EmitJump(CLabel* label)
{
    EmitJumpTo(label, eAsmJmp, this);
}

void CModuleImage::EmitCompareJump(CToken::EKind comparison, CLabel* label, bool onTrue, bool swapped)
{
    const COperatorCode& row = GetOperatorCode(swapped ? GetOperatorCode(comparison).m_nMirror : comparison);
    EmitJumpTo(label, onTrue ? row.m_nJumpOnTrue : row.m_nJumpOnFalse, this);
}

void CModuleImage::EmitTestJump(CLabel* label, bool onNonZero)
{
    EmitRegReg(eAsmAnd, eRegEAX, eRegEAX);
    EmitJumpTo(label, onNonZero ? eAsmJne : eAsmJe, this);
}

// A function that spends the budget returns to a caller that goes on, so the check also leaves below 0.
void CModuleImage::EmitBudgetCheck(CLabel* exhausted)
{
    EmitRegOp(eAsmSub, eRegEDI, CAsmImmediate(1));
    EmitJumpTo(exhausted, eAsmJle, this);
}

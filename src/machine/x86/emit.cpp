#include "machine/code_section.h"
#include "machine/x86/handler_tables.h"

namespace {

template <class Handler, class... Operands>
int Dispatch(CCodeSection& section, const AsmHandlerTable<Handler>& table, int code,
             const Operands&... operands)
{
    const int group = GetAsmGroup(code);
    return group < kAsmGroupCount ? (section.*table[group])(code, operands...) : 0;
}

} // namespace

int CCodeSection::Emit0(int code)
{
    if (!IsEmitPass())
        return 0;
    return FinishEmit(Dispatch(*this, g_AsmHandlers0, code), false);
}

int CCodeSection::Emit1(int code, const CAsmOperand& op)
{
    if (!IsEmitPass())
        return 0;
    if (op.IsNone())
        return Emit0(code);
    return FinishEmit(Dispatch(*this, g_AsmHandlers1, code, op), op.HasFixup());
}

int CCodeSection::Emit2(int code, const CAsmOperand& op1, const CAsmOperand& op2)
{
    if (!IsEmitPass())
        return 0;
    if (op2.IsNone())
        return Emit1(code, op1);
    return FinishEmit(Dispatch(*this, g_AsmHandlers2, code, op1, op2), op1.HasFixup() || op2.HasFixup());
}

int CCodeSection::FinishEmit(int length, bool hasFixup)
{
    if (length == 0)
        m_bRefusedInstruction = true;
    if (hasFixup)
        AddFixup(GetCodeSize() - 4);
    return length;
}

/*
 * Builds the entry and exit code of routines. EmitEpilogue undoes EmitPrologue, so both need the
 * same frame size and flags, and the code between them must leave the stack balanced for the pops
 * to find the saved registers.
 */
#include "codegen/emit/conventions.h"
#include "machine/module_image.h"

namespace {

// Where a script object keeps its id and its loop budget, counted from its instance data.
constexpr int32_t kObjectIdOffset = -12;
constexpr int32_t kLoopBudgetOffset = 4;

} // namespace

void CModuleImage::EmitPrologue(int frameSize, bool hasBudget, bool noSave)
{
    EmitReg(eAsmPush, eRegEBP);
    EmitRegReg(eAsmMov, eRegEBP, eRegESP);
    if (frameSize != 0)
        EmitRegOp(eAsmSub, eRegESP, CAsmImmediate(frameSize));

    // Without saving, esi, ebx and edi stay as the caller left them, so the callee works on the
    // same object and draws on the same loop budget.
    if (!noSave) {
        for (const EAsmRegister reg : {eRegESI, eRegEBX, eRegECX})
            EmitReg(eAsmPush, reg);
        EmitRegOp(eAsmMov, eRegESI, ArgumentAt(0));
        EmitRegOp(eAsmMov, eRegEBX, WordAt(eRegESI, kObjectIdOffset));
        if (hasBudget) {
            EmitReg(eAsmPush, eRegEDI);
            EmitRegOp(eAsmMov, eRegEDI, WordAt(eRegESI, kLoopBudgetOffset));
        }
    }

    if (frameSize != 0)
        EmitClearEax();
    // A frame of 8 bytes has its words at ebp-4 and ebp-8 zeroed.
    for (int offset = 0; offset < frameSize; offset += CType::kValueSize)
        EmitOpReg(eAsmMov, LocalAt(offset), eRegEAX);
}

void CModuleImage::EmitEpilogue(int argumentBytes, int frameSize, bool hasBudget, bool noSave)
{
    if (!noSave) {
        if (hasBudget)
            EmitReg(eAsmPop, eRegEDI);
        for (const EAsmRegister reg : {eRegECX, eRegEBX, eRegESI})
            EmitReg(eAsmPop, reg);
    }

    if (frameSize != 0)
        EmitRegReg(eAsmMov, eRegESP, eRegEBP);
    EmitReg(eAsmPop, eRegEBP);
    Emit1(eAsmRet, CAsmImmediate(argumentBytes));
}

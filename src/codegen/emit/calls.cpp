/*
 * Emits the pushes and calls of generated code and leaves each call's target to be filled in
 * later. EmitCall records where the displacement lies: a native callee gets an import fixup, a
 * script callee a label fixup. Script calls whose label has no position yet are also noted as
 * pending, for ResolvePendingCalls to complete.
 */
#include "codegen/emit/conventions.h"
#include "machine/module_image.h"
#include "model/class_node.h"
#include "model/signature.h"

void CModuleImage::EmitPushEax()
{
    EmitReg(eAsmPush, eRegEAX);
}

void CModuleImage::EmitPopEax()
{
    EmitReg(eAsmPop, eRegEAX);
}

void CModuleImage::EmitPushObject()
{
    EmitReg(eAsmPush, eRegEBX);
}

void CModuleImage::EmitCall(CSignature* callee)
{
    const int32_t displacement = EmitTransfer(this, eAsmCall);
    if (!callee->IsScript()) {
        AddImportFixup(displacement, callee->GetNativeId());
        return;
    }

    CLabel* entry = callee->GetLabel();
    AddLabelFixup(displacement, entry);
    // The index of the fixup just added ties the two lists together, as ResolvePendingCalls takes
    // entry i of both for the same call.
    if (entry && entry->GetPosition() == 0)
        AddPendingCall(GetLabelFixupCount() - 1, callee);
}

// A pending call holds the label that its callee had in the analysis pass, which is never placed by itself.
void CModuleImage::ResolvePendingCalls(CNode* root)
{
    const CClassNode* script = NodeCast<CClassNode>(root->GetChild(0));
    if (!script)
        return;

    for (int i = 0; i < m_PendingCalls.GetSize(); ++i) {
        const CSignature* callee =
            m_PendingCalls[i] ? script->FindFunction(m_PendingCalls[i]->GetShape()) : nullptr;
        if (callee && callee->GetLabel())
            m_LabelFixups[i].m_pLabel->SetPosition(callee->GetLabel()->GetPosition());
    }
}

#include "codegen/command_record.h"
#include "codegen/context.h"
#include "codegen/internal_functions.h"
#include "model/block_node.h"
#include "model/class_node.h"
#include "model/routine_nodes.h"

#include <utility>

namespace {

// The game passes the address of the instance data in front of a routine's declared arguments.
constexpr int kInstanceArgumentBytes = CType::kValueSize;

// The offset to enter in the function or the handler table, where 0 would mean that there is no routine.
int32_t StartNumberedRoutine(CModuleImage* image)
{
    if (image->GetCodeSize() == 0)
        image->Emit0(eAsmNop);
    return image->GetCodeSize();
}

// Returns the bytes that the routine removes from the stack.
int LayOutArguments(const CNode* routine)
{
    const int hiddenBytes = routine->IsKind(CToken::eFunction) ? 0 : kInstanceArgumentBytes;
    const CRoutineNode* header = NodeCast<CRoutineNode>(routine);
    if (!header)
        return hiddenBytes;

    header->GetArguments()->AssignOffsets(hiddenBytes / CType::kValueSize);
    return hiddenBytes + header->GetArguments()->GetDataSize();
}

// The prologue has zeroed every local already; without these stores, every object file would change.
void ClearObjects(const CVariableList* locals, CModuleImage* image)
{
    bool isEaxClear = false;
    for (int i = 0; i < locals->GetCount(); ++i) {
        if (!locals->IsObjectAt(i))
            continue;
        if (!std::exchange(isEaxClear, true))
            image->EmitClearEax();
        image->EmitStoreVariable(locals->GetAt(i));
    }
}

// A caller only lends its objects, but an assignment releases what it overwrites. So a routine takes a
// reference to each argument that it assigns to, and must release those like its locals.
CRefPtr<CVariableList> RetainAssignedArguments(const CNode* routine, CModuleImage* image)
{
    auto retained = MakeRef<CVariableList>();
    const CRoutineNode* header = NodeCast<CRoutineNode>(routine);
    if (!header)
        return retained;

    for (CVariable* argument : *header->GetArguments()) {
        if (!argument->IsAssigned() || !argument->IsTypeKind(CType::eTypeClass))
            continue;
        if (CSignature* addRef = FindAddRef(argument->GetType())) {
            image->EmitLoadVariable(argument);
            image->EmitPushEax();
            image->EmitCall(addRef);
            retained->Add(argument);
        }
    }
    return retained;
}

// Every way out of the body ends behind this code, with the result in eax. A state that runs to its end or
// out of budget waits the default time; any other routine that runs out of budget gives 0.
void TranslateBody(CBlockNode* body, CTranslationContext context)
{
    context.m_pBlock = body;
    CRoutineContext routine{body, context.NewLabel(), context.NewLabel()};
    context.m_pRoutine = &routine;
    body->Translate(context);

    context.PlaceLabel(routine.m_pOutOfBudget);
    if (routine.IsState())
        context.m_pImage->EmitLoadImmediate(kDefaultStateDelay);
    else if (routine.m_bHasLoop)
        context.m_pImage->EmitClearEax();
    context.PlaceLabel(routine.m_pExit);
}

void TranslateRoutine(CNode* routine, const CTranslationContext& context)
{
    CModuleImage* image = context.m_pImage;
    CBlockNode* body = NodeCast<CBlockNode>(routine->GetChild(0));
    CVariableList* locals = body->GetVariables();
    locals->AssignOffsets(0);
    const int frameSize = locals->GetDataSize();
    const int argumentBytes = LayOutArguments(routine);
    const bool noSave = routine->IsKind(CToken::eFunction);
    // Every routine of the source has a loop budget, whether it loops or not.
    constexpr bool hasBudget = true;

    image->EmitPrologue(frameSize, hasBudget, noSave);
    ClearObjects(locals, image);
    const CRefPtr<CVariableList> retained = RetainAssignedArguments(routine, image);
    TranslateBody(body, context);
    image->EmitReleaseMembers(locals);
    image->EmitReleaseMembers(retained.Get());
    image->EmitEpilogue(argumentBytes, frameSize, hasBudget, noSave);
}

// A routine that every class has without writing it. It has no locals, no loops and no metadata.
void GenerateRoutine(int index, CModuleImage* image, auto emitBody)
{
    image->SetFunctionEntry(index, StartNumberedRoutine(image), 0);
    image->EmitPrologue(0, false, false);
    emitBody();
    image->EmitEpilogue(kInstanceArgumentBytes, 0, false, false);
}

} // namespace

void CNode::TranslateClass(const CTranslationContext& context)
{
    CModuleImage* image = context.m_pImage;
    const auto* script = static_cast<CClassNode*>(this);
    CVariableList* members = NodeCast<CBlockNode>(GetChild(0))->GetVariables();
    members->AssignOffsets(0);
    image->SetInstanceSize(members->GetDataSize());
    image->SetFunctionCount(script->GetCommandCount());
    image->SetHandlerCount(script->GetEventHandlerCount());

    GetChild(0)->Translate(context);
    GenerateRoutine(CModuleImage::kReleaseRoutine, image, [&] { image->EmitReleaseMembers(members); });
    GenerateRoutine(CModuleImage::kSerializeRoutine, image,
                    [&] { image->EmitSerializeMembers(members, script->GetClassType()); });
}

void CNode::TranslateCommand(const CTranslationContext& context)
{
    CModuleImage* image = context.m_pImage;
    const auto* command = static_cast<CCommandNode*>(this);
    const int32_t record = AddCommandRecord(image, command);
    image->SetFunctionEntry(command->GetIndex(), StartNumberedRoutine(image), record);
    TranslateRoutine(this, context);
}

void CNode::TranslateEvent(const CTranslationContext& context)
{
    CModuleImage* image = context.m_pImage;
    image->SetHandlerEntry(static_cast<CEventNode*>(this)->GetIndex(), StartNumberedRoutine(image));
    TranslateRoutine(this, context);
}

void CNode::TranslateState(const CTranslationContext& context)
{
    CModuleImage* image = context.m_pImage;
    image->SetStateEntry(static_cast<CStateNode*>(this)->GetNumber(), image->GetCodeSize());
    TranslateRoutine(this, context);
}

// The label of the analysis pass stands in for this one in the calls that are emitted before the body.
void CNode::TranslateFunction(const CTranslationContext& context)
{
    const auto entry = MakeRef<CLabel>();
    static_cast<CFunctionNode*>(this)->GetSignature()->SetLabel(entry.Get());
    context.PlaceLabel(entry.Get());
    TranslateRoutine(this, context);
}

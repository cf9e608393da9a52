#include "codegen/context.h"
#include "model/block_node.h"
#include "model/node.h"

namespace {

// Goes on behind the condition while it holds.
void JumpUnless(CNode* condition, CLabel* target, const CTranslationContext& context)
{
    const CBranch branch{.m_pTrue = context.NewLabel(), .m_pFalse = target};
    condition->TranslateCondition(context, branch);
    context.PlaceLabel(branch.m_pTrue);
}

// The context of a loop's body, whose two labels the loop has yet to place.
CTranslationContext EnterLoop(CTranslationContext context)
{
    context.m_pBreak = context.NewLabel();
    context.m_pContinue = context.NewLabel();
    return context;
}

CLabel* PlaceNewLabel(const CTranslationContext& context)
{
    CLabel* label = context.NewLabel();
    context.PlaceLabel(label);
    return label;
}

// Every way into another iteration, continue included, must pass here once.
void ChargeBudget(const CTranslationContext& context)
{
    context.m_pRoutine->m_bHasLoop = true;
    context.m_pImage->EmitBudgetCheck(context.m_pRoutine->m_pOutOfBudget);
}

void SetState(CNode* number, const CTranslationContext& context)
{
    const CNode* classNode = number->FindAncestor({CToken::eClass}, CToken::eRoot);
    const CVariableList* members = NodeCast<CBlockNode>(classNode->GetChild(0))->GetVariables();
    number->Translate(context);
    context.m_pImage->EmitStoreVariable(members->FindVariable("$State"));
}

} // namespace

void CNode::TranslateBlock(const CTranslationContext& context)
{
    CTranslationContext inner = context;
    inner.m_pBlock = static_cast<CBlockNode*>(this);
    TranslateChildren(inner);
}

// The children are the condition, the statement and, if there is one, the statement after else.
void CNode::TranslateIf(const CTranslationContext& context)
{
    CLabel* otherwise = context.NewLabel();
    JumpUnless(GetChild(0), otherwise, context);
    GetChild(1)->Translate(context);
    if (!GetChild(2))
        return context.PlaceLabel(otherwise);

    CLabel* end = context.NewLabel();
    context.m_pImage->EmitJump(end);
    context.PlaceLabel(otherwise);
    GetChild(2)->Translate(context);
    context.PlaceLabel(end);
}

// The children are the condition and the body.
void CNode::TranslateWhile(const CTranslationContext& context)
{
    const CTranslationContext loop = EnterLoop(context);
    CLabel* top = PlaceNewLabel(loop);
    JumpUnless(GetChild(0), loop.m_pBreak, loop);
    GetChild(1)->Translate(loop);
    loop.PlaceLabel(loop.m_pContinue);
    ChargeBudget(loop);
    loop.m_pImage->EmitJump(top);
    loop.PlaceLabel(loop.m_pBreak);
}

// The children are the three clauses, with a dummy node for one that is left out, and the body.
void CNode::TranslateFor(const CTranslationContext& context)
{
    const CTranslationContext loop = EnterLoop(context);
    GetChild(0)->Translate(loop);
    CLabel* top = PlaceNewLabel(loop);
    if (!GetChild(1)->IsKind(CToken::eDummy))
        JumpUnless(GetChild(1), loop.m_pBreak, loop);
    ChargeBudget(loop);
    GetChild(3)->Translate(loop);
    loop.PlaceLabel(loop.m_pContinue);
    GetChild(2)->Translate(loop);
    loop.m_pImage->EmitJump(top);
    loop.PlaceLabel(loop.m_pBreak);
}

// The children are the body and the condition.
void CNode::TranslateDo(const CTranslationContext& context)
{
    const CTranslationContext loop = EnterLoop(context);
    CLabel* top = PlaceNewLabel(loop);
    GetChild(0)->Translate(loop);
    loop.PlaceLabel(loop.m_pContinue);
    ChargeBudget(loop);
    GetChild(1)->TranslateCondition(loop, {.m_pTrue = loop.m_pBreak, .m_pFalse = top, .m_bNegate = true});
    loop.PlaceLabel(loop.m_pBreak);
}

void CNode::TranslateBreak(const CTranslationContext& context)
{
    context.m_pImage->EmitJump(context.m_pBreak);
}

void CNode::TranslateContinue(const CTranslationContext& context)
{
    context.m_pImage->EmitJump(context.m_pContinue);
}

// A state names the next state, and its result is the delay, which may be missing or empty.
void CNode::TranslateReturn(const CTranslationContext& context)
{
    if (context.m_pRoutine->IsState()) {
        SetState(GetChild(0), context);
        if (CNode* delay = GetChild(1); delay && delay->GetChild(0))
            delay->Translate(context);
        else
            context.m_pImage->EmitLoadImmediate(kDefaultStateDelay);
    } else {
        TranslateChildren(context);
    }
    context.m_pImage->EmitJump(context.m_pRoutine->m_pExit);
}

void CNode::TranslateStateInstr(const CTranslationContext& context)
{
    if (CNode* number = GetChild(0))
        SetState(number, context);
}

void CNode::TranslateAssert(const CTranslationContext& context)
{
    if (context.m_bEvaluatesAsserts)
        TranslateVerify(context);
}

void CNode::TranslateVerify(const CTranslationContext& context)
{
    TranslateChildren(context);
}

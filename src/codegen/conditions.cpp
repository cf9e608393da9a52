#include "codegen/context.h"
#include "codegen/temporary.h"
#include "model/operand_nodes.h"

namespace {

// Compares eax with the operand, and tells whether the two changed places for that.
bool CompareWith(CNode* right, const CTranslationContext& context)
{
    CModuleImage* image = context.m_pImage;
    if (const CConstantNode* literal = NodeCast<CConstantNode>(right)) {
        image->EmitCompareConstant(literal->GetConstant());
        return false;
    }
    if (const CVariableNode* variable = NodeCast<CVariableNode>(right)) {
        image->EmitCompareNode(variable);
        return false;
    }

    const CTemporary left(context);
    right->Translate(context);
    image->EmitCompareNode(left.GetNode());
    return true;
}

void TranslateComparison(CNode* node, const CTranslationContext& context, const CBranch& branch)
{
    node->GetChild(0)->Translate(context);
    const bool swapped = CompareWith(node->GetChild(1), context);
    context.m_pImage->EmitCompareJump(node->GetKind(), branch.GetTarget(), branch.JumpsWhenNodeHolds(),
                                      swapped);
}

void TranslateNegation(CNode* node, const CTranslationContext& context, CBranch branch)
{
    branch.m_bNegate = !branch.m_bNegate;
    node->GetChild(0)->TranslateCondition(context, branch);
}

// The first operand jumps as soon as it settles the outcome, and otherwise goes on with the second.
void TranslateShortCircuit(CNode* node, const CTranslationContext& context, const CBranch& branch)
{
    // The negation of an "and" is the "or" of the negated operands, and the other way round.
    const bool actsAsOr = node->IsKind(CToken::eLogicalOr) != branch.m_bNegate;
    CLabel* second = context.NewLabel();
    CBranch first = branch;
    first.m_bJumpOnTrue = actsAsOr;
    (actsAsOr ? first.m_pFalse : first.m_pTrue) = second;

    node->GetChild(0)->TranslateCondition(context, first);
    context.PlaceLabel(second);
    node->GetChild(1)->TranslateCondition(context, branch);
}

} // namespace

void CNode::TranslateCondition(const CTranslationContext& context, const CBranch& branch)
{
    switch (GetKind()) {
    case CToken::eHardStop:
        return GetChild(0)->TranslateCondition(context, branch);
    case CToken::eLogicalNot:
        return TranslateNegation(this, context, branch);
    case CToken::eLogicalAnd:
    case CToken::eLogicalOr:
        return TranslateShortCircuit(this, context, branch);
    default:
        if (CToken::IsComparison(GetKind()))
            return TranslateComparison(this, context, branch);
        Translate(context);
        return context.m_pImage->EmitTestJump(branch.GetTarget(), branch.JumpsWhenNodeHolds());
    }
}

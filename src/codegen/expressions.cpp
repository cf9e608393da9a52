/*
 * Translates expressions, leaving their values in eax. Right operands that are literals or
 * variables go straight into the instruction, while for others the left value waits in a
 * temporary. Comparisons and logical operators become jumps through TranslateCondition, and
 * TranslateTruthValue turns the outcome into a number.
 */
#include "codegen/assignments.h"
#include "codegen/context.h"
#include "codegen/temporary.h"
#include "model/operand_nodes.h"

namespace {

// Leaves 1 or 0 in eax.
void TranslateTruthValue(CNode* condition, const CTranslationContext& context)
{
    // The branch keeps its default of jumping on false, so a condition that holds may fall
    // through, and the true label has to come right behind it. For a < b with 3 and 5, the code
    // falls through, loads 1 and skips the clearing of eax.
    const CBranch branch{context.NewLabel(), context.NewLabel()};
    CLabel* end = context.NewLabel();

    condition->TranslateCondition(context, branch);
    context.PlaceLabel(branch.m_pTrue);
    context.m_pImage->EmitLoadImmediate(1);
    context.m_pImage->EmitJump(end);
    context.PlaceLabel(branch.m_pFalse);
    context.m_pImage->EmitClearEax();
    context.PlaceLabel(end);
}

// The left operand is in eax already.
void ApplyOperator(CToken::EKind kind, CNode* right, const CTranslationContext& context)
{
    CModuleImage* image = context.m_pImage;
    if (const CConstantNode* literal = NodeCast<CConstantNode>(right))
        return image->EmitBinaryConstant(kind, literal->GetConstant());
    if (const CVariableNode* variable = NodeCast<CVariableNode>(right))
        return image->EmitBinaryNode(kind, variable);

    // Translating the right operand overwrites eax, so the left value must be put away first. The
    // right one then ends up in eax, hence the reversed form.
    const CTemporary left(context);
    right->Translate(context);
    image->EmitBinaryNodeReversed(kind, left.GetNode());
}

// Goes down a chain such as a + b + c and up again without recursion, since it may be of any length.
void TranslateArithmetic(CNode* chain, const CTranslationContext& context)
{
    CNode* node = chain;
    // For a + b + c this stops at a, and the loop below adds b and then c. An operand of another
    // kind, such as the product in a * b + c, ends the descent and is translated on its own.
    while (node->IsKind(chain->GetKind()))
        node = node->GetChild(0);

    node->Translate(context);
    while (node != chain) {
        node = node->GetParent();
        ApplyOperator(node->GetKind(), node->GetChild(1), context);
    }
}

void PushObjectArgument(const CCallNode* call, CModuleImage* image)
{
    const CVariable* owner = call->GetObjectVariable();
    if (!owner)
        return image->EmitPushObject();

    if (call->GetSignature()->IsArrayOperation())
        image->EmitLoadAddress(owner);
    else
        image->EmitLoadVariable(owner);
    image->EmitPushEax();
}

} // namespace

void CNode::TranslateLiteral(const CTranslationContext& context)
{
    context.m_pImage->EmitLoadConstant(static_cast<CConstantNode*>(this)->GetConstant());
}

void CNode::TranslateIdentifier(const CTranslationContext& context)
{
    context.m_pImage->EmitLoadNode(static_cast<CVariableNode*>(this));
}

void CNode::TranslateCall(const CTranslationContext& context)
{
    const auto* call = static_cast<CCallNode*>(this);
    CSignature* callee = call->GetSignature();
    // The last argument is evaluated and pushed first, so the first one ends up nearest the return
    // address.
    for (int i = GetChildCount() - 1; i >= 0; --i) {
        GetChild(i)->Translate(context);
        context.m_pImage->EmitPushEax();
    }
    // A script function gets no object pushed, since it finds ebx and esi as its caller left them.
    if (!callee->IsStatic() && !callee->IsScript())
        PushObjectArgument(call, context.m_pImage);
    context.m_pImage->EmitCall(callee);
}

void CNode::TranslateUnary(const CTranslationContext& context)
{
    switch (GetKind()) {
    case CToken::ePlusPlus:
    case CToken::eMinusMinus:
        return TranslateIncrement(this, context);
    case CToken::eLogicalNot:
        return TranslateTruthValue(this, context);
    default:
        GetChild(0)->Translate(context);
        return context.m_pImage->EmitUnary(GetKind());
    }
}

void CNode::TranslateBinary(const CTranslationContext& context)
{
    switch (GetKind()) {
    case CToken::eBrackets:
        return TranslateElement(this, context);
    case CToken::eAssign:
        return TranslateAssignment(this, context);
    case CToken::eLogicalAnd:
    case CToken::eLogicalOr:
        return TranslateTruthValue(this, context);
    default:
        if (CToken::IsComparison(GetKind()))
            return TranslateTruthValue(this, context);
        return TranslateArithmetic(this, context);
    }
}

#include "frontend/parser/expression_checks.h"

#include "model/node.h"
#include "model/operand_nodes.h"

namespace {

enum EReach { eUpToCalls, eIntoCalls };

bool IsDeeperThan(const CNode& node, int room, EReach reach)
{
    if (room <= 0)
        return true;
    if (reach == eUpToCalls && node.IsKind(CToken::eFunctionName))
        return false;
    return node.GetChildren().Find([=](const CNode* child) { return IsDeeperThan(*child, room - 1, reach); });
}

EError CheckOperandCount(const CNode& node)
{
    switch (CToken::GetKindCategory(node.GetKind())) {
    case CToken::eCatBinary:
        return node.GetChildCount() == 2 ? eErrorNone : eErrorBinaryOperands;
    case CToken::eCatPrefix:
    case CToken::eCatPostfix:
        return node.GetChildCount() == 1 ? eErrorNone : eErrorUnaryOperands;
    case CToken::eCatOpen:
        return eErrorUnpairedParenthesis;
    default:
        return eErrorNone;
    }
}

EError CheckAllOperandCounts(const CNode& node)
{
    EError error = CheckOperandCount(node);
    for (int i = 0; error == eErrorNone && i < node.GetChildCount(); ++i)
        error = CheckAllOperandCounts(*node.GetChild(i));
    return error;
}

// Only '(' may follow a function's name, so a name without one is the last token of its expression.
bool LacksArguments(const CNode& last)
{
    const CCallNode* call = NodeCast<CCallNode>(&last);
    return call && call->GetChildCount() != call->GetSignature()->GetParamTypes().GetCount();
}

} // namespace

EError CheckArgument(const CNode& argument, int room)
{
    // Typing does not look into a call. If this did, nested calls would be walked over and over.
    if (IsDeeperThan(argument, room, eUpToCalls))
        return eErrorInternal;
    return argument.GetType() ? eErrorNone : eErrorInvalidType;
}

EError CheckExpression(const CNode& root, const CNode& last, int room)
{
    // What the expression left unfinished comes first, since it tells more than the missing type does.
    for (const CNode* node = &last; node != &root; node = node->GetParent()) {
        if (const EError error = CheckOperandCount(*node); error != eErrorNone)
            return error;
    }

    const CNode* value = root.GetChild(0);
    if (!value)
        return eErrorNone;
    if (IsDeeperThan(*value, room, eIntoCalls))
        return eErrorInternal;
    if (!value->GetType())
        return eErrorInvalidType;
    if (const EError error = CheckAllOperandCounts(*value); error != eErrorNone)
        return error;
    return LacksArguments(last) ? eErrorNoSuitableFunction : eErrorNone;
}

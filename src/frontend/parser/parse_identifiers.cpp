#include "frontend/parser/verbs.h"
#include "model/block_node.h"
#include "model/class_node.h"
#include "model/operand_nodes.h"

namespace {

EError CheckMethod(const CSignature* method, const CVariable& object)
{
    if (!method)
        return eErrorUnknownMember;
    // The operation would make or delete the array of the routine's copy, not that of the caller's variable.
    if (method->IsArrayOperation() && object.GetKind() == CVariable::eVarArgument)
        return eErrorArrayOperationOnArgument;
    return method->IsDotCallable() ? eErrorNone : eErrorNotDotCallable;
}

} // namespace

// The first meaning that the name has decides.
void CCompiler::ResolveIdentifier()
{
    const CLookupName name = Token().GetTextView();
    if (m_pCurrent->IsKind(CToken::eDot))
        ResolveMember(name);
    else if (CVariable* variable = FindVariable(name))
        Enter<CVariableNode>(variable);
    else if (int32_t value = 0; m_pClass->FindConstant(name, value))
        Enter<CConstantNode>(value);
    else if (CSignature* ownFunction = GetClassNode()->FindFunctionByName(name))
        EnterCall(ownFunction)->SetOwnFunction(true);
    else if (CSignature* builtin = m_pClass->FindFunction(name))
        EnterCall(builtin);
    else if (const int state = FindStateName(name); state >= 0)
        Enter<CConstantNode>(state);
    else
        Fail(eErrorUnknownIdentifier);
}

// variable '.' . name
// The member's node remembers the variable, and takes the place of both it and the dot.
void CCompiler::ResolveMember(const CLookupName& name)
{
    const CRefPtr<CNode> dot = m_pCurrent;
    const CVariableNode* operand = NodeCast<CVariableNode>(dot->GetChild(0));
    if (!operand || !(operand->IsTypeKind(CType::eTypeClass) || operand->IsTypeKind(CType::eTypeArray)))
        return Fail(eErrorExpectedObject);

    CVariable* object = operand->GetVariable();
    dot->RemoveLastChild();
    if (CVariable* member = object->GetType()->FindMember(name)) {
        Enter<CVariableNode>(member)->SetObjectVariable(object);
    } else {
        CSignature* method = object->GetType()->FindFunction(name);
        if (const EError error = CheckMethod(method, *object); error != eErrorNone)
            return Fail(error);
        EnterCall(method)->SetObjectVariable(object);
    }
    dot->ReplaceByFirstChild();
}

// Going up the tree meets the locals, then the arguments, then the members. The blocks between the
// expression and the body have no variables (EndDeclarator holds to that), so the way up starts at the body.
CVariable* CCompiler::FindVariable(const CLookupName& name) const
{
    for (const CNode* node = m_pBody; node; node = node->GetParent()) {
        const CVariableList* scope = FindScopeOf(*node);
        if (CVariable* variable = scope ? scope->FindVariable(name) : nullptr)
            return variable;
    }
    return m_pClass->FindMember(name);
}

CCallNode* CCompiler::EnterCall(CSignature* function)
{
    m_nPrevCategory = CToken::eCatFunction;
    return Enter<CCallNode>(function);
}

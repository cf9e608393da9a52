#include "frontend/parser/verbs.h"
#include "model/class_list.h"
#include "model/routine_nodes.h"

namespace {

// Null when the expression is missing or empty.
const CType* GetValueType(const CNode* expression)
{
    const CNode* value = expression ? expression->GetChild(0) : nullptr;
    return value ? value->GetType() : nullptr;
}

EError CheckStateReturn(const CNode& statement)
{
    if (!statement.GetChild(0))
        return eErrorInvalidReturnType;
    const CType* delay = GetValueType(statement.GetChild(1));
    return !delay || delay->IsKind(CType::eTypeInt) ? eErrorNone : eErrorExpectedDelay;
}

bool CanReturn(const CType& declared, const CType* value)
{
    if (!value)
        return declared.IsKind(CType::eTypeVoid);
    if (declared.IsKind(CType::eTypeClass))
        return value->IsNull() || (value->IsKind(CType::eTypeClass) && IsClassCompatible(&declared, value));
    if (declared.IsKind(CType::eTypeInt))
        return !value->IsNull() && (value->IsKind(CType::eTypeInt) || value->IsKind(CType::eTypeBool));
    return false;
}

EError CheckRoutineReturn(const CNode& statement, const CType& declared)
{
    return CanReturn(declared, GetValueType(statement.GetChild(0))) ? eErrorNone : eErrorInvalidReturnType;
}

} // namespace

// . return [expression] ';'
// . return [state-name [',' [expression]]] ';'    in a state, where the expression is the delay
void CCompiler::Return1()
{
    if (ExpectStatement(CToken::eReturn))
        GoTo(&CCompiler::Return2);
}

// return . [expression] ';'  |  return . [state-name [',' [expression]]] ';'
void CCompiler::Return2()
{
    if (FindRoutine())
        PassTo(&CCompiler::Expression1, &CCompiler::Return5);
    else if (Is(CToken::eSemicolon))
        PassTo(&CCompiler::Return6);
    else
        ExpectStateName(&CCompiler::Return3);
}

// return state-name . [',' [expression]] ';'
void CCompiler::Return3()
{
    if (Is(CToken::eSemicolon))
        PassTo(&CCompiler::Return6);
    else
        Expect(CToken::eComma, eErrorExpectedSemicolon, &CCompiler::Return4);
}

// return state-name ',' . [expression] ';'
void CCompiler::Return4()
{
    PassTo(&CCompiler::Expression1, &CCompiler::Return5);
}

// return [state-name ','] [expression] . ';'
void CCompiler::Return5()
{
    if (Expect(CToken::eSemicolon, eErrorExpectedSemicolon))
        PassTo(&CCompiler::Return6);
}

// return anything . ';'
void CCompiler::Return6()
{
    const CRoutineNode* routine = FindRoutine();
    const EError error =
        routine ? CheckRoutineReturn(*m_pCurrent, GetReturnType(*routine)) : CheckStateReturn(*m_pCurrent);
    if (error != eErrorNone)
        return Fail(error);
    ExpectEndOfStatement();
}

// The function, event handler or command around the cursor; null in a state.
const CRoutineNode* CCompiler::FindRoutine() const
{
    return NodeCast<CRoutineNode>(
        m_pCurrent->FindAncestor({CToken::eFunction, CToken::eEvent, CToken::eCommand}, CToken::eClass));
}

// A handler has a body only once its header has matched a declaration, so that is found again.
const CType& CCompiler::GetReturnType(const CRoutineNode& routine) const
{
    if (const CFunctionNode* function = NodeCast<CFunctionNode>(&routine))
        return *function->GetSignature()->GetReturnType();
    const auto find = routine.IsKind(CToken::eEvent) ? &CType::FindEvent : &CType::FindCommand;
    return *(*m_pClass.*find)(routine.GetName(), routine.GetArguments())->GetReturnType();
}

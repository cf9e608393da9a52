#include "frontend/parser/verbs.h"
#include "model/block_node.h"
#include "model/class_list.h"
#include "model/routine_nodes.h"

#include <cassert>

// . ((int | class-name) declarator (',' declarator)* ';' | enumeration)*
void CCompiler::Declaration1()
{
    if (Is(CToken::eEnum))
        PassTo(&CCompiler::Enum1);
    else if (!Accept(CToken::eInt, &CCompiler::Declaration2) &&
             !AcceptClassName(&CCompiler::Declaration2unit))
        PassBack();
}

// int . name ['[' ']']
void CCompiler::Declaration2()
{
    ExpectNewName(&CCompiler::Declaration2b);
}

// int name . ['[' ']']
void CCompiler::Declaration2b()
{
    if (!Accept(CToken::eBracketsLeft, &CCompiler::Declaration2c))
        EndDeclarator(g_pIntType.Get(), &CCompiler::Declaration2);
}

// int name '[' . ']'
// Declaration3 would take a comma for the start of another object, and here there is no class to give it.
void CCompiler::Declaration2c()
{
    if (Is(CToken::eComma))
        Fail(eErrorExpectedSemicolon);
    else
        AcceptOrPass(CToken::eBracketsRight, &CCompiler::Declaration2d, &CCompiler::Declaration3);
}

// int name '[' ']' .
void CCompiler::Declaration2d()
{
    EndDeclarator(FindArrayClass(g_pIntType.Get()), &CCompiler::Declaration2);
}

// class-name . name ['[' ']']
void CCompiler::Declaration2unit()
{
    ExpectNewName(&CCompiler::Declaration2bunit);
}

// class-name name . ['[' ']']
void CCompiler::Declaration2bunit()
{
    if (!Accept(CToken::eBracketsLeft, &CCompiler::Declaration2cunit))
        EndDeclarator(m_pDeclType.Get(), &CCompiler::Declaration2unit);
}

// class-name name '[' . ']'
void CCompiler::Declaration2cunit()
{
    AcceptOrPass(CToken::eBracketsRight, &CCompiler::Declaration2dunit, &CCompiler::Declaration3);
}

// class-name name '[' ']' .
void CCompiler::Declaration2dunit()
{
    EndDeclarator(FindArrayClass(m_pDeclType.Get()), &CCompiler::Declaration2unit);
}

// unfinished-declarator . (',' | ';')
// Such a declarator declares nothing.
void CCompiler::Declaration3()
{
    if (!Accept(CToken::eComma, &CCompiler::Declaration2unit))
        Expect(CToken::eSemicolon, eErrorExpectedSemicolon, &CCompiler::Declaration1);
}

// The arguments of a routine or the variables of a block; null for any other node.
CVariableList* CCompiler::GetScopeOf(const CNode& node)
{
    if (const CRoutineNode* routine = NodeCast<CRoutineNode>(&node))
        return routine->GetArguments();
    const CBlockNode* block = NodeCast<CBlockNode>(&node);
    return block ? block->GetVariables() : nullptr;
}

const CVariableList* CCompiler::FindScopeOf(const CNode& node)
{
    if (const CRoutineNode* routine = NodeCast<CRoutineNode>(&node))
        return routine->FindArguments();
    const CBlockNode* block = NodeCast<CBlockNode>(&node);
    return block ? block->FindVariables() : nullptr;
}

bool CCompiler::IsInClassBody() const
{
    return m_pCurrent->GetParent()->IsKind(CToken::eClass);
}

bool CCompiler::AcceptClassName(StateFn next)
{
    if (!Is(CToken::eText))
        return false;
    m_pDeclType = FindClass(Token().GetText());
    return m_pDeclType && Accept(CToken::eText, next);
}

// Only the scope itself is searched, so a name may hide one of an outer scope. The name is declared later, in
// the same scope, without another search.
bool CCompiler::ExpectNewName(StateFn next)
{
    if (!Expect(CToken::eText, eErrorExpectedVariableName, next))
        return false;
    const std::string_view name = Token().GetTextView();
    if (GetScope()->FindVariable(name)) {
        Fail(eErrorVariableDefined);
        return false;
    }
    // A text of its own, since the variable declared last shares the one before.
    m_strPendingName = CStr(name);
    return true;
}

// declarator . (',' | ';')
// The type is null for an array of something that has no array class.
void CCompiler::EndDeclarator(CType* type, StateFn nextName)
{
    if (!Accept(CToken::eComma, nextName) && !Accept(CToken::eSemicolon, &CCompiler::Declaration1))
        return PassTo(&CCompiler::Declaration3);
    if (!type)
        return Fail(eErrorInvalidArrayType);
    const bool isMember = IsInClassBody();
    // A name is looked up from the body of its routine outwards (FindVariable), so a variable declared in an
    // inner block would never be found, and its name would bind a variable further out.
    assert((isMember || m_pCurrent.Get() == m_pBody) && "A local is declared only in a routine's body");
    GetScope()->AppendVariable(m_strPendingName, type,
                               isMember ? CVariable::eVarMember : CVariable::eVarLocal);
}

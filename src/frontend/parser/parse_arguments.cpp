#include "frontend/parser/verbs.h"
#include "model/class_list.h"
#include "model/variable.h"

// . '(' arguments ')'
// The state that follows receives the token that ended the list, and must insist on the parenthesis.
void CCompiler::ExpectArguments(StateFn then)
{
    if (Expect(CToken::eParenthesesLeft, eErrorExpectedOpenParenthesis))
        Call(&CCompiler::ArgDeclaration1, then);
}

// . [argument [',' arguments]]
void CCompiler::ArgDeclaration1()
{
    if (!Accept(CToken::eInt, &CCompiler::ArgDeclaration2) &&
        !Accept(CToken::eString, &CCompiler::ArgDeclaration2string) &&
        !AcceptClassName(&CCompiler::ArgDeclaration2unit))
        PassBack();
}

// int . name ['[' ']']
void CCompiler::ArgDeclaration2()
{
    ExpectNewName(&CCompiler::ArgDeclaration2b);
}

// int name . ['[' ']']
void CCompiler::ArgDeclaration2b()
{
    if (!Accept(CToken::eBracketsLeft, &CCompiler::ArgDeclaration2c))
        EndArgument(g_pIntType.Get());
}

// int name '[' . ']'
void CCompiler::ArgDeclaration2c()
{
    AcceptOrPass(CToken::eBracketsRight, &CCompiler::ArgDeclaration2d, &CCompiler::ArgDeclaration3);
}

// int name '[' ']' .
void CCompiler::ArgDeclaration2d()
{
    EndArgument(FindArrayClass(g_pIntType.Get()));
}

// string . name
void CCompiler::ArgDeclaration2string()
{
    if (ExpectNewName(&CCompiler::ArgDeclaration3))
        GetScope()->AppendVariable(m_strPendingName, g_pStringType.Get(), CVariable::eVarArgument);
}

// class-name . name ['[' ']']
void CCompiler::ArgDeclaration2unit()
{
    ExpectNewName(&CCompiler::ArgDeclaration2bunit);
}

// class-name name . ['[' ']']
void CCompiler::ArgDeclaration2bunit()
{
    if (!Accept(CToken::eBracketsLeft, &CCompiler::ArgDeclaration2cunit))
        EndArgument(m_pDeclType.Get());
}

// class-name name '[' . ']'
void CCompiler::ArgDeclaration2cunit()
{
    AcceptOrPass(CToken::eBracketsRight, &CCompiler::ArgDeclaration2dunit, &CCompiler::ArgDeclaration3);
}

// class-name name '[' ']' .
void CCompiler::ArgDeclaration2dunit()
{
    EndArgument(FindArrayClass(m_pDeclType.Get()));
}

// argument . [',' arguments]
void CCompiler::ArgDeclaration3()
{
    if (!Accept(CToken::eComma, &CCompiler::ArgDeclaration1))
        PassBack();
}

// argument . (',' | ')')
// The type is null for an array of something that has no array class.
void CCompiler::EndArgument(CType* type)
{
    if (Is(CToken::eComma) || Is(CToken::eParenthesesRight)) {
        if (!type)
            return Fail(eErrorInvalidArrayType);
        GetScope()->AppendVariable(m_strPendingName, type, CVariable::eVarArgument);
    }
    PassTo(&CCompiler::ArgDeclaration3);
}

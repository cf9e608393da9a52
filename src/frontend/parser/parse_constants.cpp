#include "frontend/parser/verbs.h"

// . [consts '{' constant* '}']
void CCompiler::Consts1()
{
    if (!Accept(CToken::eConsts, &CCompiler::Consts2))
        PassBack();
}

// consts . '{' constant* '}'
void CCompiler::Consts2()
{
    Expect(CToken::eBracesLeft, eErrorExpectedOpenBrace, &CCompiler::Consts3);
}

// . name '=' number ';'  |  . '}'
// The constant joins those of the built-in class, so it may hide one of a base class but not one of its own.
void CCompiler::Consts3()
{
    if (Is(CToken::eBracesRight))
        return Return();
    if (!Expect(CToken::eText, eErrorExpectedConstantName, &CCompiler::Consts4))
        return;
    if (!m_pClass->AddConstant(Token().GetText(), 0))
        Fail(eErrorConstantDefined);
}

// name . '=' number ';'
void CCompiler::Consts4()
{
    Expect(CToken::eAssign, eErrorExpectedAssign, &CCompiler::Consts5);
}

// name '=' . number ';'
void CCompiler::Consts5()
{
    if (Expect(CToken::eNumber, eErrorExpectedValue, &CCompiler::Consts6))
        m_pClass->SetConstant(m_pClass->GetLastConstantName(), Token().GetValue());
}

// name '=' number . ';'
void CCompiler::Consts6()
{
    Expect(CToken::eSemicolon, eErrorExpectedSemicolon, &CCompiler::Consts3);
}

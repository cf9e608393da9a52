#include "frontend/parser/verbs.h"
#include "model/class_node.h"

// Functions may stand among the states, the events and the commands. This is the first state of those
// sections, to which a function returns.
void CCompiler::ContinueSection(CToken::EKind keyword, StateFn next)
{
    if (Is(CToken::eFunction))
        PassTo(&CCompiler::xFunction1, m_pState);
    else if (!Accept(keyword, next))
        PassBack();
}

// . (function type name '(' arguments ')' (';' | body))*
void CCompiler::xFunction1()
{
    if (!Accept(CToken::eFunction, &CCompiler::xFunction1b))
        PassBack();
}

// function . (int | void | class-name) name
void CCompiler::xFunction1b()
{
    if (Accept(CToken::eVoid, &CCompiler::xFunction2b))
        m_pDeclType = MakeRef<CType>(CType::eTypeVoid);
    else if (!AcceptClassName(&CCompiler::xFunction2b))
        Expect(CToken::eInt, eErrorExpectedReturnType, &CCompiler::xFunction2);
}

// function int . name
void CCompiler::xFunction2()
{
    ExpectFunctionName(nullptr);
}

// function (void | class-name) . name
void CCompiler::xFunction2b()
{
    ExpectFunctionName(m_pDeclType.Get());
}

// function type name . '(' arguments ')' (';' | body)
void CCompiler::xFunction3()
{
    ExpectArguments(&CCompiler::xFunction4);
}

// function type name '(' arguments . ')' (';' | body)
void CCompiler::xFunction4()
{
    if (!Expect(CToken::eParenthesesRight, eErrorExpectedCloseParenthesis, &CCompiler::xFunction5))
        return;
    if (!GetClassNode()->AddFunction(NodeCast<CFunctionNode>(m_pCurrent.Get())))
        ResumeEarlierFunction();
}

// function type name '(' arguments ')' . (';' | body)
void CCompiler::xFunction5()
{
    if (!Is(CToken::eSemicolon))
        return PassTo(&CCompiler::FunctionBlock1, &CCompiler::xFunction7);
    Leave();
    Return();
}

// No state leads here.
void CCompiler::xFunction6()
{
    Fail(eErrorInternal);
}

// function type name '(' arguments ')' body .
void CCompiler::xFunction7()
{
    Leave();
    PassTo(&CCompiler::xFunction1);
}

void CCompiler::ExpectFunctionName(CType* returnType)
{
    if (Expect(CToken::eText, eErrorExpectedFunctionName, &CCompiler::xFunction3))
        Enter<CFunctionNode>(Token().GetText(), returnType);
}

// Drops the header just read for the first one with its signature. So a definition has the return type and
// the argument names of its prototype.
void CCompiler::ResumeEarlierFunction()
{
    m_Tokenizer.GetNextToken();
    const bool isDefinition = !Is(CToken::eSemicolon);
    m_Tokenizer.UngetToken();

    const CClassNode* classNode = GetClassNode();
    CFunctionNode* earlier =
        classNode->GetFunction(classNode->FindFunctionIndex(NodeCast<CFunctionNode>(m_pCurrent.Get())));
    if (isDefinition && earlier->GetChild(0))
        return Fail(eErrorFunctionDefined, earlier->GetName());

    m_pCurrent->GetParent()->RemoveLastChild();
    m_pCurrent = earlier;
}

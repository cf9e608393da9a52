#include "frontend/parser/verbs.h"
#include "model/block_node.h"
#include "model/class_list.h"
#include "model/class_node.h"

// . class end-of-file
void CCompiler::xStart()
{
    m_pRoot = MakeRef<CNode>(CToken::eRoot);
    m_pCurrent = m_pRoot;
    PassTo(&CCompiler::Class1, &CCompiler::CheckEndOfFile);
}

// . class-name string class-body
void CCompiler::Class1()
{
    if (!Is(CToken::eText))
        return PassBack();

    m_pClass = FindClass(Token().GetText());
    if (!m_pClass)
        return Fail(eErrorUnknownType);
    Enter<CClassNode>(Token().GetText(), m_pClass.Get());
    GoTo(&CCompiler::Class2);
}

// class-name . string class-body
void CCompiler::Class2()
{
    if (Expect(CToken::eQuotedString, eErrorExpectedClassName)) {
        m_strScriptName = Token().GetText();
        Call(&CCompiler::ClassBlock1, &CCompiler::Class3);
    }
}

// class-name string class-body .
void CCompiler::Class3()
{
    Leave();
    PassBack();
}

// . '{' sections* '}'
void CCompiler::ClassBlock1()
{
    if (ExpectBlock()) {
        // The game expects these as the first two words of every script object.
        GetMembers()->AddVariable("$State", g_pIntType.Get(), CVariable::eVarMember)->SetFlag(1);
        GetMembers()->AddVariable("$Loop", g_pIntType.Get(), CVariable::eVarMember);
        GoTo(&CCompiler::ClassBlock1b);
    }
}

// . [constants] declarations states events functions commands
void CCompiler::ClassBlock1b()
{
    PassTo(&CCompiler::Consts1, &CCompiler::ClassBlock1c);
}

// [constants] . declarations states events functions commands
void CCompiler::ClassBlock1c()
{
    PassTo(&CCompiler::Declaration1, &CCompiler::ClassBlock2);
}

// [constants] declarations . states events functions commands
void CCompiler::ClassBlock2()
{
    PassTo(&CCompiler::State1, &CCompiler::ClassBlock3);
}

// [constants] declarations states . events functions commands
void CCompiler::ClassBlock3()
{
    PassTo(&CCompiler::Event1, &CCompiler::ClassBlock4);
}

// [constants] declarations states events . functions commands
void CCompiler::ClassBlock4()
{
    PassTo(&CCompiler::xFunction1, &CCompiler::ClassBlock5);
}

// [constants] declarations states events functions . commands
void CCompiler::ClassBlock5()
{
    PassTo(&CCompiler::xCommand1, &CCompiler::ClassBlock6);
}

// '{' sections . sections* '}'
// A token that no section wants goes round until the driver's guard stops it.
void CCompiler::ClassBlock6()
{
    if (!Is(CToken::eBracesRight))
        return PassTo(&CCompiler::ClassBlock1b);
    Leave();
    Return();
}

// The driver stops at either of these.
void CCompiler::End() {}
void CCompiler::Error() {}

// Null until the class's name has been read.
CClassNode* CCompiler::GetClassNode() const
{
    return NodeCast<CClassNode>(m_pRoot->GetChild(0));
}

CVariableList* CCompiler::GetMembers() const
{
    return NodeCast<CBlockNode>(GetClassNode()->GetChild(0))->GetVariables();
}

#include "frontend/parser/verbs.h"
#include "model/routine_nodes.h"

// . (state name (';' | body) | function)*
void CCompiler::State1()
{
    ContinueSection(CToken::eState, &CCompiler::State2);
}

// state . name (';' | body)
void CCompiler::State2()
{
    if (!Expect(CToken::eText, eErrorExpectedStateName, &CCompiler::State3))
        return;
    int number = FindStateName(Token().GetText());
    if (number < 0)
        number = m_StateNames.Add({Token().GetText()});
    Enter<CStateNode>(number);
}

// state name . (';' | body)
void CCompiler::State3()
{
    // All that stays of a forward declaration is the name and its number.
    if (Accept(CToken::eSemicolon, &CCompiler::State1)) {
        Leave();
        m_pCurrent->RemoveLastChild();
        return;
    }

    CStateName& state = m_StateNames[NodeCast<CStateNode>(m_pCurrent.Get())->GetNumber()];
    if (state.m_bDefined)
        return Fail(eErrorStateDefined);
    state.m_bDefined = true;
    PassTo(&CCompiler::StateBlock1, &CCompiler::State4);
}

// state name body .
void CCompiler::State4()
{
    Leave();
    PassTo(&CCompiler::State1);
}

// The state's number, or -1 when it has not been declared so far.
int CCompiler::FindStateName(const CLookupName& name) const
{
    return m_StateIndex.Find(name, m_StateNames);
}

#include "frontend/parser/verbs.h"
#include "model/class_node.h"

// . (event name '(' arguments ')' body | function)*
void CCompiler::Event1()
{
    ContinueSection(CToken::eEvent, &CCompiler::Event2);
}

// event . name '(' arguments ')' body
void CCompiler::Event2()
{
    if (Expect(CToken::eText, eErrorExpectedEventName, &CCompiler::Event3))
        Enter<CEventNode>(Token().GetText());
}

// event name . '(' arguments ')' body
void CCompiler::Event3()
{
    ExpectArguments(&CCompiler::Event4);
}

// event name '(' arguments . ')' body
void CCompiler::Event4()
{
    if (!Expect(CToken::eParenthesesRight, eErrorExpectedCloseParenthesis))
        return;

    CEventNode* event = NodeCast<CEventNode>(m_pCurrent.Get());
    const int index = m_pClass->FindEventIndex(event->GetName(), event->GetArguments());
    if (index < 0)
        Fail(eErrorUnknownEvent);
    else if (!GetClassNode()->SetEventHandler(index, event))
        Fail(eErrorEventDefined);
    else
        Call(&CCompiler::EventBlock1, &CCompiler::Event5);
}

// event name '(' arguments ')' body .
void CCompiler::Event5()
{
    Leave();
    PassTo(&CCompiler::Event1);
}

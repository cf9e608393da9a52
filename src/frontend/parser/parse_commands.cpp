#include "frontend/parser/verbs.h"
#include "model/class_node.h"

namespace {

constexpr int32_t kMaxPriority = 255;

} // namespace

// . (command name '(' arguments ')' attribute* body | function)*
void CCompiler::xCommand1()
{
    ContinueSection(CToken::eCommand, &CCompiler::xCommand2);
}

// command . name '(' arguments ')' attribute* body
void CCompiler::xCommand2()
{
    if (Expect(CToken::eText, eErrorExpectedCommandName, &CCompiler::xCommand3))
        Enter<CCommandNode>(Token().GetText());
}

// command name . '(' arguments ')' attribute* body
void CCompiler::xCommand3()
{
    ExpectArguments(&CCompiler::xCommand4);
}

// command name '(' arguments . ')' attribute* body
void CCompiler::xCommand4()
{
    if (!Expect(CToken::eParenthesesRight, eErrorExpectedCloseParenthesis, &CCompiler::xCommand5))
        return;

    CCommandNode* command = GetCommandNode();
    const int index = m_pClass->FindCommandIndex(command->GetName(), command->GetArguments());
    if (index < 0)
        Fail(eErrorUnknownCommand);
    else if (!GetClassNode()->SetCommand(index, command))
        Fail(eErrorCommandDefined);
}

// command name '(' arguments ')' . attribute* body
void CCompiler::xCommand5()
{
    switch (Token().GetKind()) {
    case CToken::eButton:
        return GoTo(&CCompiler::xCommand6);
    case CToken::eDescription:
        return GoTo(&CCompiler::xCommand7);
    case CToken::ePriority:
        return GoTo(&CCompiler::xCommand8);
    case CToken::eHotKey:
        return GoTo(&CCompiler::xCommand9);
    case CToken::eHidden:
        return GoTo(&CCompiler::xCommand10);
    case CToken::eItem:
        return GoTo(&CCompiler::xCommand12);
    case CToken::eAdvanced:
        return GoTo(&CCompiler::xCommand13);
    default:
        return PassTo(&CCompiler::CommandBlock1, &CCompiler::xCommand11);
    }
}

// button . (string | enumeration-name)
void CCompiler::xCommand6()
{
    if (!ExpectFirstUse(GetCommandNode()->HasButton(), eErrorButtonDefined))
        return;

    CVariable* member = Is(CToken::eText) ? GetMembers()->FindVariable(Token().GetText()) : nullptr;
    if (member && member->GetType()->IsEnum())
        GetCommandNode()->SetButtonEnum(member);
    else if (Expect(CToken::eQuotedString, eErrorExpectedButton))
        GetCommandNode()->SetButtonCaption(Token().GetText());
}

// description . string
void CCompiler::xCommand7()
{
    if (ExpectFirstUse(GetCommandNode()->HasDescription(), eErrorDescriptionDefined) &&
        Expect(CToken::eQuotedString, eErrorExpectedDescription))
        GetCommandNode()->SetDescription(Token().GetText());
}

// priority . number
void CCompiler::xCommand8()
{
    if (!ExpectFirstUse(GetCommandNode()->HasPriority(), eErrorPriorityDefined) ||
        !Expect(CToken::eNumber, eErrorExpectedButton))
        return;

    const int32_t priority = Token().GetValue();
    if (priority < 0 || priority > kMaxPriority)
        return Fail(eErrorPriorityRange);
    GetCommandNode()->SetPriority(priority);
}

// hotkey .
void CCompiler::xCommand9()
{
    if (ExpectFirstUse(GetCommandNode()->HasHotkey(), eErrorHotkeyDefined)) {
        GetCommandNode()->SetHotkey();
        PassTo(&CCompiler::xCommand5);
    }
}

// hidden .
void CCompiler::xCommand10()
{
    if (ExpectFirstUse(GetCommandNode()->HasHidden(), eErrorHiddenDefined)) {
        GetCommandNode()->SetHidden();
        PassTo(&CCompiler::xCommand5);
    }
}

// item . number
void CCompiler::xCommand12()
{
    if (ExpectFirstUse(GetCommandNode()->HasItem(), eErrorItemDefined) &&
        Expect(CToken::eNumber, eErrorExpectedButton))
        GetCommandNode()->SetItem(Token().GetValue());
}

// advanced .
void CCompiler::xCommand13()
{
    if (ExpectFirstUse(GetCommandNode()->HasAdvanced(), eErrorAdvancedDefined)) {
        GetCommandNode()->SetAdvanced();
        PassTo(&CCompiler::xCommand5);
    }
}

// command name '(' arguments ')' attribute* body .
void CCompiler::xCommand11()
{
    Leave();
    PassTo(&CCompiler::xCommand1);
}

CCommandNode* CCompiler::GetCommandNode() const
{
    return NodeCast<CCommandNode>(m_pCurrent.Get());
}

// Refuses an attribute that the command already has; after any other, more attributes may follow.
bool CCompiler::ExpectFirstUse(bool isGiven, EError error)
{
    if (isGiven)
        Fail(error);
    else
        GoTo(&CCompiler::xCommand5);
    return !isGiven;
}

#include "frontend/parser/verbs.h"
#include "model/operand_nodes.h"

// . statement
void CCompiler::Instruction1()
{
    if (GetRoomForNesting() < 0)
        return Fail(eErrorInternal);

    switch (Token().GetKind()) {
    case CToken::eIf:
        return PassTo(&CCompiler::If1);
    case CToken::eWhile:
        return PassTo(&CCompiler::While1);
    case CToken::eFor:
        return PassTo(&CCompiler::For1);
    case CToken::eDo:
        return PassTo(&CCompiler::Do1);
    case CToken::eReturn:
        return PassTo(&CCompiler::Return1);
    case CToken::eState:
        return PassTo(&CCompiler::StateInstr1);
    case CToken::eBreak:
        return PassTo(&CCompiler::Break1);
    case CToken::eContinue:
        return PassTo(&CCompiler::Continue1);
    case CToken::eAssert:
        return PassTo(&CCompiler::Assert1);
    case CToken::eVerify:
        return PassTo(&CCompiler::Verify1);
    case CToken::eBracesLeft:
        return PassTo(&CCompiler::Block1);
    case CToken::eBracesRight:
        return m_pCurrent->IsKind(CToken::eBlockInstruction) ? PassBack() : Fail(eErrorUnexpectedCloseBrace);
    case CToken::eEndOfFile:
        return Fail(eErrorExpectedCloseBrace);
    default:
        return PassTo(&CCompiler::Expression1, &CCompiler::xSimpleInstruction1);
    }
}

// [expression] . ';'
void CCompiler::xSimpleInstruction1()
{
    if (Expect(CToken::eSemicolon, eErrorExpectedSemicolon))
        Return();
}

// . if '(' expression ')' statement [else statement]
void CCompiler::If1()
{
    Expect(CToken::eIf, eErrorInternal, &CCompiler::If2);
}

// if . '(' expression ')' statement [else statement]
void CCompiler::If2()
{
    Enter(CToken::eIf);
    ExpectCondition(&CCompiler::If3);
}

// if '(' expression . ')' statement [else statement]
void CCompiler::If3()
{
    if (ExpectEndOfCondition())
        Call(&CCompiler::Instruction1, &CCompiler::If4);
}

// if '(' expression ')' statement . [else statement]
void CCompiler::If4()
{
    if (Is(CToken::eElse))
        Call(&CCompiler::Instruction1, &CCompiler::If5);
    else
        PassTo(&CCompiler::If5);
}

// if '(' expression ')' statement [else statement] .
void CCompiler::If5()
{
    Leave();
    PassBack();
}

// . assert [expression] ';'
void CCompiler::Assert1()
{
    if (ExpectStatement(CToken::eAssert))
        Call(&CCompiler::Expression1, &CCompiler::Assert2);
}

// . verify [expression] ';'
void CCompiler::Verify1()
{
    if (ExpectStatement(CToken::eVerify))
        Call(&CCompiler::Expression1, &CCompiler::Assert2);
}

// (assert | verify) [expression] . ';'
void CCompiler::Assert2()
{
    ExpectEndOfStatement();
}

// No state leads here, since Assert2 serves both statements.
void CCompiler::Verify2()
{
    ExpectEndOfStatement();
}

// . state [state-name] ';'
void CCompiler::StateInstr1()
{
    if (Expect(CToken::eState, eErrorInternal, &CCompiler::StateInstr2))
        Enter(CToken::eStateInstr);
}

// state . [state-name] ';'
// A state names its successor with return instead.
void CCompiler::StateInstr2()
{
    if (Is(CToken::eSemicolon))
        ExpectEndOfStatement();
    else if (ExpectStateName(&CCompiler::StateInstr3) && !FindRoutine())
        Fail(eErrorStateChangeInState);
}

// state state-name . ';'
void CCompiler::StateInstr3()
{
    ExpectEndOfStatement();
}

// Enters a node of the keyword's kind.
bool CCompiler::ExpectStatement(CToken::EKind keyword)
{
    if (!Expect(keyword, eErrorInternal))
        return false;
    Enter(keyword);
    return true;
}

// . '(' expression ')'
void CCompiler::ExpectCondition(StateFn then)
{
    if (Expect(CToken::eParenthesesLeft, eErrorExpectedOpenParenthesis))
        Call(&CCompiler::Expression1, then);
}

// '(' expression . ')'
// A condition may be of any type, but an empty one has none.
bool CCompiler::ExpectEndOfCondition()
{
    if (!Expect(CToken::eParenthesesRight, eErrorExpectedCloseParenthesis))
        return false;
    const bool isEmpty = !m_pCurrent->GetLastChild()->GetChild(0);
    if (isEmpty)
        Fail(eErrorInvalidType);
    return !isEmpty;
}

// Adds the state's number. The name is optional wherever it stands, so what is missed is the semicolon.
bool CCompiler::ExpectStateName(StateFn next)
{
    if (!Expect(CToken::eText, eErrorExpectedSemicolon, next))
        return false;
    const int number = FindStateName(Token().GetText());
    if (number < 0)
        Fail(eErrorUnknownState);
    else
        Add<CConstantNode>(number);
    return number >= 0;
}

void CCompiler::ExpectEndOfStatement()
{
    if (Expect(CToken::eSemicolon, eErrorExpectedSemicolon)) {
        Leave();
        Return();
    }
}

#include "frontend/parser/verbs.h"

// . while '(' expression ')' statement
void CCompiler::While1()
{
    Expect(CToken::eWhile, eErrorInternal, &CCompiler::While2);
}

// while . '(' expression ')' statement
void CCompiler::While2()
{
    Enter(CToken::eWhile);
    ExpectCondition(&CCompiler::While3);
}

// while '(' expression . ')' statement
void CCompiler::While3()
{
    if (ExpectEndOfCondition())
        Call(&CCompiler::Instruction1, &CCompiler::While4);
}

// while '(' expression ')' statement .
void CCompiler::While4()
{
    Leave();
    PassBack();
}

// . for '(' [expression] ';' [expression] ';' [expression] ')' statement
void CCompiler::For1()
{
    Expect(CToken::eFor, eErrorInternal, &CCompiler::For2);
}

// for . '(' [expression] ';' [expression] ';' [expression] ')' statement
void CCompiler::For2()
{
    if (Expect(CToken::eParenthesesLeft, eErrorExpectedOpenParenthesis, &CCompiler::For3))
        Enter(CToken::eFor);
}

// for '(' . [expression] ';' [expression] ';' [expression] ')' statement
void CCompiler::For3()
{
    BeginForClause(CToken::eSemicolon, &CCompiler::For4);
}

// for '(' [expression] . ';' [expression] ';' [expression] ')' statement
void CCompiler::For4()
{
    Expect(CToken::eSemicolon, eErrorExpectedSemicolon, &CCompiler::For5);
}

// for '(' [expression] ';' . [expression] ';' [expression] ')' statement
void CCompiler::For5()
{
    BeginForClause(CToken::eSemicolon, &CCompiler::For6);
}

// for '(' [expression] ';' [expression] . ';' [expression] ')' statement
void CCompiler::For6()
{
    Expect(CToken::eSemicolon, eErrorExpectedSemicolon, &CCompiler::For7);
}

// for '(' [expression] ';' [expression] ';' . [expression] ')' statement
void CCompiler::For7()
{
    BeginForClause(CToken::eParenthesesRight, &CCompiler::For8);
}

// for '(' [expression] ';' [expression] ';' [expression] . ')' statement
void CCompiler::For8()
{
    if (Expect(CToken::eParenthesesRight, eErrorExpectedCloseParenthesis))
        Call(&CCompiler::Instruction1, &CCompiler::For9);
}

// for '(' [expression] ';' [expression] ';' [expression] ')' statement .
void CCompiler::For9()
{
    Leave();
    PassBack();
}

// . do statement while '(' expression ')' ';'
void CCompiler::Do1()
{
    if (ExpectStatement(CToken::eDo))
        Call(&CCompiler::Instruction1, &CCompiler::Do2);
}

// do statement . while '(' expression ')' ';'
void CCompiler::Do2()
{
    Expect(CToken::eWhile, eErrorExpectedWhile, &CCompiler::Do3);
}

// do statement while . '(' expression ')' ';'
void CCompiler::Do3()
{
    ExpectCondition(&CCompiler::Do4);
}

// do statement while '(' expression . ')' ';'
void CCompiler::Do4()
{
    if (ExpectEndOfCondition())
        GoTo(&CCompiler::Do5);
}

// do statement while '(' expression ')' . ';'
void CCompiler::Do5()
{
    ExpectEndOfStatement();
}

// . break ';'
void CCompiler::Break1()
{
    ExpectLoopJump(CToken::eBreak, eErrorIllegalBreak, &CCompiler::Break2);
}

// break . ';'
void CCompiler::Break2()
{
    ExpectEndOfStatement();
}

// . continue ';'
void CCompiler::Continue1()
{
    ExpectLoopJump(CToken::eContinue, eErrorIllegalContinue, &CCompiler::Continue2);
}

// continue . ';'
void CCompiler::Continue2()
{
    ExpectEndOfStatement();
}

// A dummy node keeps the place of a clause that is left out.
void CCompiler::BeginForClause(CToken::EKind end, StateFn then)
{
    if (!Is(end))
        return PassTo(&CCompiler::Expression1, then);
    Add(CToken::eDummy);
    PassTo(then);
}

void CCompiler::ExpectLoopJump(CToken::EKind keyword, EError outsideLoop, StateFn next)
{
    if (!ExpectStatement(keyword))
        return;
    if (m_pCurrent->FindAncestor({CToken::eDo, CToken::eWhile, CToken::eFor}, CToken::eCommand))
        GoTo(next);
    else
        Fail(outsideLoop);
}

#include "frontend/parser/verbs.h"
#include "model/variable.h"

// . enum name '{' (entry ',')* multi ':' entry '}'
void CCompiler::Enum1()
{
    Expect(CToken::eEnum, eErrorInternal, &CCompiler::Enum2);
}

// enum . name '{'
// An enumeration is one member variable, whose type carries the items.
void CCompiler::Enum2()
{
    if (!Expect(CToken::eText, eErrorInternal) || !ExpectNewName(&CCompiler::Enum3))
        return;
    if (!IsInClassBody())
        return Fail(eErrorEnumOutsideClass);
    m_pEnumType = MakeRef<CType>(CType::eTypeInt);
    GetScope()->AppendVariable(m_strPendingName, m_pEnumType.Get(), CVariable::eVarMember);
}

// enum name . '{'
void CCompiler::Enum3()
{
    Expect(CToken::eBracesLeft, eErrorExpectedOpenBrace, &CCompiler::Enum4);
}

// . entry ','  |  . multi ':' entry '}'
void CCompiler::Enum4()
{
    if (!Accept(CToken::eMulti, &CCompiler::Enum4b))
        ExpectItemCaption(&CCompiler::Enum9);
}

// string . [item number] [description string] ','
void CCompiler::Enum9()
{
    AcceptOrPass(CToken::eItem, &CCompiler::Enum9b, &CCompiler::Enum9c);
}

// string item . number [description string] ','
void CCompiler::Enum9b()
{
    ExpectItemNumber(&CCompiler::Enum9c);
}

// string [item number] . [description string] ','
void CCompiler::Enum9c()
{
    AcceptOrPass(CToken::eDescription, &CCompiler::Enum9d, &CCompiler::Enum5);
}

// string [item number] description . string ','
void CCompiler::Enum9d()
{
    AwaitItemDescription(&CCompiler::Enum5);
}

// entry . ','
void CCompiler::Enum5()
{
    Expect(CToken::eComma, eErrorExpectedCloseBrace, &CCompiler::Enum4);
}

// multi . ':' entry '}'
void CCompiler::Enum4b()
{
    Expect(CToken::eColon, eErrorExpectedColon, &CCompiler::Enum7);
}

// multi ':' . entry '}'
void CCompiler::Enum7()
{
    ExpectItemCaption(&CCompiler::Enum9multi);
}

// string . [item number] [description string] '}'
void CCompiler::Enum9multi()
{
    AcceptOrPass(CToken::eItem, &CCompiler::Enum9bmulti, &CCompiler::Enum9cmulti);
}

// string item . number [description string] '}'
void CCompiler::Enum9bmulti()
{
    ExpectItemNumber(&CCompiler::Enum9cmulti);
}

// string [item number] . [description string] '}'
void CCompiler::Enum9cmulti()
{
    AcceptOrPass(CToken::eDescription, &CCompiler::Enum9dmulti, &CCompiler::Enum8);
}

// string [item number] description . string '}'
void CCompiler::Enum9dmulti()
{
    AwaitItemDescription(&CCompiler::Enum8);
}

// multi ':' entry . '}'
void CCompiler::Enum8()
{
    Expect(CToken::eBracesRight, eErrorExpectedCloseBrace, &CCompiler::Declaration1);
}

// enumeration .
// No state leads here, since Enum8 goes straight on with the declarations.
void CCompiler::Enum6()
{
    PassTo(&CCompiler::Declaration1);
}

void CCompiler::ExpectItemCaption(StateFn next)
{
    if (Expect(CToken::eQuotedString, eErrorExpectedQuotedString, next))
        m_pEnumType->AddEnumItem(Token().GetText(), nullptr, -1);
}

void CCompiler::ExpectItemNumber(StateFn next)
{
    if (Expect(CToken::eNumber, eErrorExpectedQuotedString, next))
        m_pEnumType->SetLastEnumItemNumber(Token().GetValue());
}

// Tokens are skipped until a string comes. An invalid token is not, because it may be the string itself,
// unclosed or too long, and the next entry's caption would silently take its place.
void CCompiler::AwaitItemDescription(StateFn next)
{
    if (Accept(CToken::eQuotedString, next))
        m_pEnumType->SetLastEnumItemDescription(Token().GetText());
    else if (Is(CToken::eInvalid))
        Fail(eErrorExpectedDescription);
}

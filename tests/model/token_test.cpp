/*
 * Tests the token's names, its reading of numbers, its text buffer and the table that gives each
 * kind its precedence. Two tests walk through all kinds and join what they find into text, so a
 * changed entry shows up by name. Those expected texts also rest on the order of the kinds in the
 * enumeration.
 */
#include "model/token.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

CToken MakeToken(CToken::EKind kind, const std::string& text)
{
    CToken token;
    token.SetKind(kind);
    for (const char character : text)
        token.AppendChar(character);
    return token;
}

std::string GetEnumerator(CToken::EKind kind)
{
    // Reads the table directly, since GetKindName answers "Text token" and "Number token" for two
    // of the kinds. Cuts the eight characters of the prefix, so CToken::eDot becomes eDot.
    return std::string(CToken::s_aKindInfo[kind].m_pName).substr(std::string_view("CToken::").size());
}

TEST(Token, IsNamedByItsTextOnlyWhenItHasOneOfItsOwn)
{
    EXPECT_STREQ(MakeToken(CToken::eText, "abc").GetName(), "abc");
    EXPECT_STREQ(MakeToken(CToken::eNumber, "0x1F").GetName(), "0x1F");
    EXPECT_STREQ(MakeToken(CToken::eQuotedString, "a b").GetName(), "a b");
    EXPECT_STREQ(MakeToken(CToken::eInvalid, "@").GetName(), "Invalid token");
    EXPECT_STREQ(MakeToken(CToken::eSemicolon, ";").GetName(), "CToken::eSemicolon");

    EXPECT_STREQ(CToken::GetKindName(CToken::eText), "Text token");
    EXPECT_STREQ(CToken::GetKindName(CToken::eNumber), "Number token");
    EXPECT_STREQ(CToken::GetKindName(CToken::eQuotedString), "CToken::eQuotedString");
}

TEST(Token, OnlySignsAndIncrementsHaveASecondMeaning)
{
    std::string alternates;
    for (int kind = 0; kind < CToken::kKindCount; ++kind) {
        const CToken token = MakeToken(static_cast<CToken::EKind>(kind), "");
        if (token.GetAltCategory() != CToken::eCatNone)
            alternates += std::string(token.GetName()) + ">" + CToken::GetKindName(token.GetAltKind()) + " ";
    }
    EXPECT_EQ(alternates,
              "CToken::ePlus>CToken::ePlusUnary CToken::eMinus>CToken::eMinusUnary "
              "CToken::ePlusPlus>CToken::ePlusPlusSufix CToken::eMinusMinus>CToken::eMinusMinusSufix ");
}

// The parse of every expression rests on these numbers, so they are held as they were.
TEST(Token, PrecedenceLevelsHoldTheirKinds)
{
    std::map<int, std::string> levels;
    for (int index = 0; index < CToken::kKindCount; ++index) {
        const auto kind = static_cast<CToken::EKind>(index);
        // Kinds at level 0 are left out. One that moves to or from 0 still changes the text of the
        // other level, so the comparison notices it.
        if (CToken::GetKindPrecedence(kind) != 0)
            levels[CToken::GetKindPrecedence(kind)] += GetEnumerator(kind) + " ";
    }
    const std::map<int, std::string> expected = {
        {-1, "eHardStop "},
        {1, "eAssign eAssignMultiply eAssignDivide eAssignModulus eAssignPlus eAssignMinus eAssignBitAnd "
            "eAssignBitOr eAssignBitXor eAssignShiftLeft eAssignShiftRight eAssignShiftLeft2 "
            "eAssignShiftRight2 "},
        {2, "eLogicalOr "},
        {3, "eLogicalAnd "},
        {4, "eLT eLE eGT eGE eEQ eNE "},
        {5, "ePlus eMinus eBitOr eShiftLeft eShiftRight eShiftLeft2 eShiftRight2 "},
        {7, "eMultiply eDivide eModulus eBitAnd eBitXor "},
        {8,
         "eLogicalNot eBitNot ePlusUnary eMinusUnary ePlusPlus ePlusPlusSufix eMinusMinus eMinusMinusSufix "
         "eHash eHashHash "},
        {9, "eBracketsLeft eDot "},
        {100, "eText eNumber eQuotedString eState eFunction eNull eFalse eTrue eParentheses eBrackets "
              "eFunctionName "},
    };
    EXPECT_EQ(levels, expected);
}

TEST(Token, NumbersKeepTheirLow32Bits)
{
    // Digits past 32 bits drop off the top: 2147483648 is 2^31 and wraps to the lowest int, and
    // 18446744073709551621 is 2^64 + 5 and leaves 5. A leading zero does not mean octal, and a
    // bare 0x counts as 0.
    const struct {
        std::string m_strText{};
        int32_t m_nValue = 0;
    } cases[] = {
        {"0", 0},
        {"010", 10},
        {"2147483648", INT32_MIN},
        {"4294967295", -1},
        {"18446744073709551621", 5},
        {"0x", 0},
        {"0x1F", 31},
        {"0XaBcDeF", 0xABCDEF},
        {"0x123456789ABCDEF012345678", 0x12345678},
    };
    for (const auto& [text, value] : cases) {
        CToken token = MakeToken(CToken::eInvalid, text);
        // The caller says whether the text is hexadecimal; here an x in either case decides it.
        token.SetNumber(text.find_first_of("xX") != text.npos);
        EXPECT_EQ(token.GetKind(), CToken::eNumber);
        EXPECT_EQ(token.GetValue(), value) << text;
    }
}

TEST(Token, TextHolds255CharactersAndNoNul)
{
    // The closing NUL is passed over, so 254 characters are stored. The 0xE9 becomes the 255th and
    // last that fits, and the b is refused without a change to the text.
    CToken token = MakeToken(CToken::eText, std::string(254, 'a') + '\0');
    EXPECT_TRUE(token.AppendChar(0xE9));
    EXPECT_FALSE(token.AppendChar('b'));
    EXPECT_EQ(token.GetText(), std::string(254, 'a') + "\xE9");

    token.ClearText();
    EXPECT_STREQ(token.GetText(), "");
    EXPECT_TRUE(token.AppendChar('c'));
    EXPECT_STREQ(token.GetText(), "c");
}

} // namespace

#include "frontend/tokenizer.h"

#include <array>
#include <bit>

namespace {

struct CSpelling {
    std::string_view m_strText{};
    CToken::EKind m_nKind = CToken::eInvalid;
};

constexpr CSpelling g_KeywordTable[] = {
    {"if", CToken::eIf},
    {"then", CToken::eThen},
    {"else", CToken::eElse},
    {"while", CToken::eWhile},
    {"for", CToken::eFor},
    {"do", CToken::eDo},
    {"int", CToken::eInt},
    {"event", CToken::eEvent},
    {"state", CToken::eState},
    {"command", CToken::eCommand},
    {"function", CToken::eFunction},
    {"true", CToken::eTrue},
    {"false", CToken::eFalse},
    {"return", CToken::eReturn},
    {"string", CToken::eString},
    {"break", CToken::eBreak},
    {"continue", CToken::eContinue},
    {"assert", CToken::eAssert},
    {"verify", CToken::eVerify},
    {"enum", CToken::eEnum},
    {"consts", CToken::eConsts},
    {"button", CToken::eButton},
    {"null", CToken::eNull},
    {"multi", CToken::eMulti},
    {"description", CToken::eDescription},
    {"hotkey", CToken::eHotKey},
    {"hidden", CToken::eHidden},
    {"advanced", CToken::eAdvanced},
    {"priority", CToken::ePriority},
    {"item", CToken::eItem},
    {"include", CToken::eInclude},
    {"void", CToken::eVoid},
};

constexpr CSpelling g_OperatorTable2[] = {
    {"==", CToken::eEQ},         {"<=", CToken::eLE},         {">=", CToken::eGE},
    {"!=", CToken::eNE},         {"&&", CToken::eLogicalAnd}, {"||", CToken::eLogicalOr},
    {"++", CToken::ePlusPlus},   {"--", CToken::eMinusMinus}, {"<<", CToken::eShiftLeft},
    {">>", CToken::eShiftRight},
};

constexpr CSpelling g_OperatorTable1[] = {
    {"+", CToken::ePlus},
    {"-", CToken::eMinus},
    {"=", CToken::eAssign},
    {"/", CToken::eDivide},
    {"%", CToken::eModulus},
    {"*", CToken::eMultiply},
    {"(", CToken::eParenthesesLeft},
    {")", CToken::eParenthesesRight},
    {"{", CToken::eBracesLeft},
    {"}", CToken::eBracesRight},
    {"[", CToken::eBracketsLeft},
    {"]", CToken::eBracketsRight},
    {"!", CToken::eLogicalNot},
    {"<", CToken::eLT},
    {">", CToken::eGT},
    {";", CToken::eSemicolon},
    {":", CToken::eColon},
    {".", CToken::eDot},
    {",", CToken::eComma},
    {"&", CToken::eBitAnd},
    {"|", CToken::eBitOr},
    {"~", CToken::eBitNot},
    {"^", CToken::eBitXor},
};

// Searches one table of spellings, looking only at the rows that start with the right character.
class CSpellingIndex {
public:
    template <size_t kRowCount>
    constexpr explicit CSpellingIndex(const CSpelling (&table)[kRowCount]) : m_pTable(table)
    {
        static_assert(kRowCount <= 64, "Each row needs a bit.");
        for (size_t row = 0; row < kRowCount; ++row)
            m_aRows[static_cast<uint8_t>(table[row].m_strText.front())] |= uint64_t{1} << row;
    }

    bool HasInitial(int character) const { return m_aRows[static_cast<uint8_t>(character)] != 0; }

    CToken::EKind Find(std::string_view text, CToken::EKind otherwise) const
    {
        for (uint64_t rows = m_aRows[static_cast<uint8_t>(text.front())]; rows != 0; rows &= rows - 1) {
            const CSpelling& row = m_pTable[std::countr_zero(rows)];
            if (text == row.m_strText)
                return row.m_nKind;
        }
        return otherwise;
    }

private:
    const CSpelling* m_pTable = nullptr;
    std::array<uint64_t, 256> m_aRows{}; // for each first character, one bit a row
};

constexpr CSpellingIndex kKeywords(g_KeywordTable);
constexpr CSpellingIndex kOperators2(g_OperatorTable2);
constexpr CSpellingIndex kOperators1(g_OperatorTable1);

} // namespace

CToken::EKind CTokenizer::LookupKeyword(std::string_view word)
{
    return kKeywords.Find(word, CToken::eText);
}

bool CTokenizer::IsOperatorChar(int character)
{
    return kOperators1.HasInitial(character);
}

CToken::EKind CTokenizer::ScanOperator1(int character)
{
    const char text[] = {static_cast<char>(character)};
    return kOperators1.Find({text, 1}, CToken::eInvalid);
}

CToken::EKind CTokenizer::ScanOperator2(int first, int second)
{
    const char text[] = {static_cast<char>(first), static_cast<char>(second)};
    return kOperators2.Find({text, 2}, CToken::eInvalid);
}

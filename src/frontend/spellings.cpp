#include "frontend/tokenizer.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

struct CSpelling {
    std::string_view m_strText{};
    CToken::EKind m_nKind = CToken::eInvalid;
};

using SpellingTest = bool (*)(std::string_view spelling);

constexpr bool IsSpelled(std::string_view spelling)
{
    return !spelling.empty();
}

constexpr bool IsWord(std::string_view spelling)
{
    const char first = spelling.empty() ? '\0' : spelling.front();
    return (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
}

constexpr bool IsOperator1(std::string_view spelling)
{
    return spelling.size() == 1 && !IsWord(spelling);
}

constexpr bool IsOperator2(std::string_view spelling)
{
    return spelling.size() == 2 && !IsWord(spelling);
}

constexpr size_t CountSpellings(SpellingTest test)
{
    return std::ranges::count_if(CToken::s_aKindInfo,
                                 [test](const CToken::CKindInfo& row) { return test(row.m_pSpelling); });
}

static_assert(CountSpellings(IsWord) + CountSpellings(IsOperator1) + CountSpellings(IsOperator2) ==
                  CountSpellings(IsSpelled),
              "The lexer reads words, and signs of one or two characters.");

// The spellings in the table of kinds that pass the test, in the order of the kinds.
template <SpellingTest kTest>
constexpr auto CollectSpellings()
{
    std::array<CSpelling, CountSpellings(kTest)> spellings{};
    auto next = spellings.begin();
    for (int kind = 0; kind < CToken::kKindCount; ++kind) {
        if (const char* spelling = CToken::s_aKindInfo[kind].m_pSpelling; kTest(spelling))
            *next++ = {spelling, static_cast<CToken::EKind>(kind)};
    }
    return spellings;
}

constexpr auto g_KeywordTable = CollectSpellings<IsWord>();
constexpr auto g_OperatorTable2 = CollectSpellings<IsOperator2>();
constexpr auto g_OperatorTable1 = CollectSpellings<IsOperator1>();

// Searches one table of spellings, looking only at the rows that start with the right character.
class CSpellingIndex {
public:
    template <size_t kRowCount>
    constexpr explicit CSpellingIndex(const std::array<CSpelling, kRowCount>& table) : m_pTable(table.data())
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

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

// For texts of the same length. A loop over so few characters costs less than a call of memcmp.
bool IsSameText(std::string_view text, std::string_view other)
{
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != other[i])
            return false;
    }
    return true;
}

// Searches one table of spellings, looking only at the rows that start with the right character and have the
// right length: seldom more than one.
class CSpellingIndex {
public:
    template <size_t kRowCount>
    constexpr explicit CSpellingIndex(const std::array<CSpelling, kRowCount>& table) : m_pTable(table.data())
    {
        static_assert(kRowCount <= 64, "Each row needs a bit.");
        for (size_t row = 0; row < kRowCount; ++row) {
            const std::string_view text = table[row].m_strText;
            m_aRowsByInitial[static_cast<uint8_t>(text.front())] |= uint64_t{1} << row;
            m_aRowsByLength[text.size()] |= uint64_t{1} << row;
        }
    }

    CToken::EKind Find(std::string_view text, CToken::EKind otherwise) const
    {
        if (text.size() >= m_aRowsByLength.size())
            return otherwise;
        uint64_t rows = m_aRowsByInitial[static_cast<uint8_t>(text.front())] & m_aRowsByLength[text.size()];
        for (; rows != 0; rows &= rows - 1) {
            const CSpelling& row = m_pTable[std::countr_zero(rows)];
            if (IsSameText(text, row.m_strText))
                return row.m_nKind;
        }
        return otherwise;
    }

private:
    const CSpelling* m_pTable = nullptr;
    std::array<uint64_t, 256> m_aRowsByInitial{}; // for each first character, one bit a row
    std::array<uint64_t, 16> m_aRowsByLength{};   // for each length, one bit a row; no spelling is longer
};

// The kind of each sign of one character, and eInvalid for every other character.
constexpr auto kSigns1 = [] {
    std::array<CToken::EKind, 256> kinds{};
    kinds.fill(CToken::eInvalid);
    for (const CSpelling& row : g_OperatorTable1)
        kinds[static_cast<uint8_t>(row.m_strText.front())] = row.m_nKind;
    return kinds;
}();

constexpr CSpellingIndex kKeywords(g_KeywordTable);
constexpr CSpellingIndex kOperators2(g_OperatorTable2);

} // namespace

CToken::EKind CTokenizer::LookupKeyword(std::string_view word)
{
    return kKeywords.Find(word, CToken::eText);
}

CTokenizer::CSign CTokenizer::LookupSign(char first, char second)
{
    // Only a character that is a sign by itself may end one of two.
    if (kSigns1[static_cast<uint8_t>(second)] != CToken::eInvalid) {
        const char text[] = {first, second};
        const CToken::EKind kind = kOperators2.Find({text, 2}, CToken::eInvalid);
        if (kind != CToken::eInvalid)
            return {kind, 2};
    }
    return {kSigns1[static_cast<uint8_t>(first)], 1};
}

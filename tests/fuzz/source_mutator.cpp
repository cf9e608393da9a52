#include "fuzz/harness.h"
#include "support/text.h"

#include <algorithm>
#include <cctype>
#include <random>
#include <span>
#include <string>
#include <vector>

// A change of single bytes nearly always ends in a syntax error. These changes work on tokens and follow the
// grammar, but know nothing of types, so that the code generator gets whatever oddities the checks let pass.

namespace {

// In a phrase, @ stands for the token that it replaces, $ for an operand, # for a name that is called
// somewhere, and ? for a binary operator.
constexpr std::string_view kOperandPhrases[] = {
    "$",       "$",     "(@)",   "@ ? $", "$ ? @",   "(@ ? $)",    "$ ? (@ ? $)", "($ = @)",
    "(@ = $)", "-@",    "+@",    "!@",    "~@",      "++@",        "--@",         "@[$]",
    "$[@]",    "#",     "#()",   "#(@)",  "#(@, $)", "@.#()",      "$.#(@)",      "@, $",
    "null",    "state", "\"s\"", "0",     "128",     "0x80000000", "true",        "+(@ ? $)"};

// These replace the end of a statement.
constexpr std::string_view kStatementPhrases[] = {"@ ;",
                                                  "@ {}",
                                                  "@ $;",
                                                  "@ $ = $;",
                                                  "@ $[$] = $;",
                                                  "@ #($);",
                                                  "@ if ($)",
                                                  "@ else",
                                                  "@ while ($)",
                                                  "@ for ($; $; $)",
                                                  "@ for (;;) { $; break; }",
                                                  "@ break;",
                                                  "@ do $; while ($);",
                                                  "@ continue;",
                                                  "@ return;",
                                                  "@ return $;",
                                                  "@ return $, $;",
                                                  "@ state $;",
                                                  "@ state;",
                                                  "@ assert $;",
                                                  "@ verify $;",
                                                  "@ if ($) $; else"};

constexpr std::string_view kOperators[] = {"+", "-", "*",  "/",  "%",  "&",  "|",  "^",  "<<", ">>",
                                           "<", ">", "<=", ">=", "==", "!=", "&&", "||", "="};

constexpr std::string_view kTypes[] = {"int",   "void",    "string",   "unit",    "unitex",
                                       "punit", "tank",    "builder",  "platoon", "player",
                                       "human", "mission", "campaign", "tutorial"};

using Words = std::span<const std::string_view>;

bool IsAmong(Words words, std::string_view token)
{
    return std::ranges::find(words, token) != words.end();
}

bool IsWordChar(unsigned char character)
{
    return std::isalnum(character) || character == '_';
}

// Roughly as the lexer would. A comment counts as one token.
size_t MeasureToken(std::string_view text)
{
    if (text.starts_with("//"))
        return std::min(text.find('\n'), text.size());
    if (text.starts_with('"'))
        return std::min(text.find_first_of("\"\n", 1), text.size() - 1) + 1;
    if (IsWordChar(text[0]))
        return std::ranges::find_if_not(text, IsWordChar) - text.begin();
    const std::string_view pair = text.substr(0, 2);
    return IsAmong(kOperators, pair) || pair == "++" || pair == "--" ? pair.size() : 1;
}

// Makes one change to a source.
class CSourceMutator {
public:
    CSourceMutator(std::string_view source, unsigned seed) : m_strSource(source), m_Random(seed)
    {
        for (size_t length = 0; !source.empty(); source.remove_prefix(length)) {
            length = MeasureToken(source);
            if (!std::isspace(static_cast<unsigned char>(source[0])) && !source.starts_with("//"))
                m_aTokens.push_back(source.substr(0, length));
        }
    }

    std::string Mutate()
    {
        switch (m_Random() % 8) {
        case 0:
            return Replace(FindAmong(kOperators), "?");
        case 1:
            return Replace(FindAmong(kTypes), Pick(kTypes));
        case 2:
            return Replace(FindEndOfStatement(), Pick(kStatementPhrases));
        case 3:
            return Replace(FindEndOfStatement(), "@" + std::string(FindStatement()));
        case 4:
            return Replace(FindStatement(), "");
        case 5:
            // Long lines and long chains of else if are where a guard on the parser's work would misfire.
            return Replace(FindEndOfStatement(), "@" + Repeat(FindStatement(), 2 + m_Random() % 99));
        default:
            return Replace(FindOperand(), Pick(kOperandPhrases));
        }
    }

private:
    std::string_view Pick(Words words) { return words[m_Random() % words.size()]; }

    // The search starts near the token found last, whose neighbours are the likeliest to be in scope. The
    // test gets a token with those before and after it. When none passes, the result is the empty start.
    std::string_view Find(auto test)
    {
        const size_t count = m_aTokens.size();
        const size_t start = m_nLast + count * kReach - m_Random() % kReach;
        for (size_t step = 0; step < count; ++step) {
            const size_t i = (start + step) % count;
            if (i > 0 && i + 1 < count && test(m_aTokens[i - 1], m_aTokens[i], m_aTokens[i + 1]))
                return m_aTokens[m_nLast = i];
        }
        return m_strSource.substr(0, 0);
    }

    std::string_view FindAmong(Words words)
    {
        return Find([=](auto, auto token, auto) { return IsAmong(words, token); });
    }

    std::string_view FindOperand()
    {
        return Find([](auto previous, auto token, auto next) {
            return (IsWordChar(token[0]) || token[0] == '"') && !IsAmong(kTypes, previous) &&
                   !IsWordChar(next[0]) && next != "(" && next != "{";
        });
    }

    std::string_view FindCallee()
    {
        m_nLast = m_Random();
        return Find([](auto, auto token, auto next) { return IsWordChar(token[0]) && next == "("; });
    }

    std::string_view FindEndOfStatement()
    {
        return Find([](auto, auto token, auto) { return token == ";"; });
    }

    std::string_view FindStatement()
    {
        const size_t start = GetOffset(FindEndOfStatement());
        const std::string_view rest = m_strSource.substr(std::min(start + 1, m_strSource.size()));
        return rest.substr(0, rest.find(';') + 1);
    }

    size_t GetOffset(std::string_view piece) const { return piece.data() - m_strSource.data(); }

    std::string Replace(std::string_view piece, std::string_view phrase)
    {
        std::string text;
        for (const char& character : phrase) {
            text += character == '@'   ? piece
                    : character == '$' ? FindOperand()
                    : character == '#' ? FindCallee()
                    : character == '?' ? Pick(kOperators)
                                       : std::string_view(&character, 1);
        }
        // A blank keeps a phrase that ends in a word apart from a word that follows it.
        return std::string(m_strSource).replace(GetOffset(piece), piece.size(), text + ' ');
    }

    static constexpr size_t kReach = 32;

    std::string_view m_strSource{};
    std::vector<std::string_view> m_aTokens{};
    std::minstd_rand m_Random{};
    size_t m_nLast = m_Random();
};

} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed)
{
    if (seed % 4 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    return Deliver(CSourceMutator(AsText(data, size), seed).Mutate(), data, maxSize);
}

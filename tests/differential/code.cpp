#include "differential/code.h"

#include <map>

namespace Twins {

namespace {

constexpr int kPrefix = 6;

// Written out here and not taken from the compiler, whose table is under test.
// clang-format off
const std::map<std::string_view, int> kPrecedences = {
    {"*", 5}, {"/", 5}, {"%", 5}, {"&", 5}, {"^", 5},
    {"+", 4}, {"-", 4}, {"|", 4}, {"<<", 4}, {">>", 4},
    {"<", 3}, {"<=", 3}, {">", 3}, {">=", 3}, {"==", 3}, {"!=", 3},
    {"&&", 2},
    {"||", 1},
    {"=", 0},
};
// clang-format on

// C leaves signed overflow undefined where the script wraps round, and gcc rewrites such arithmetic in ways
// that can trap. Its >> is arithmetic for negative numbers, and its shifts are undefined for counts
// beyond 31. So for these operators the twin calls routines of its prelude.
const std::map<std::string_view, std::string_view> kBinaryRoutines = {
    {"+", "Add("}, {"-", "Subtract("}, {"*", "Multiply("}, {"<<", "ShiftLeft("}, {">>", "ShiftRight("}};
const std::map<std::string_view, std::string_view> kPrefixRoutines = {
    {"-", "Negate("}, {"++", "Increment(&"}, {"--", "Decrement(&"}};

CCode BindAtLeast(int precedence, const CCode& operand)
{
    return operand.m_nPrecedence >= precedence ? operand : Join({{"(", ""}, operand, {")", ""}});
}

} // namespace

CCode& CCode::operator+=(const CCode& next)
{
    m_strScript += next.m_strScript;
    m_strTwin += next.m_strTwin;
    m_Reads |= next.m_Reads;
    m_Writes |= next.m_Writes;
    return *this;
}

bool CCode::InterferesWith(const CCode& other) const
{
    return (m_Writes & (other.m_Reads | other.m_Writes)).any() || (m_Reads & other.m_Writes).any();
}

CCode Join(std::initializer_list<CCode> parts)
{
    CCode whole;
    for (const CCode& part : parts)
        whole += part;
    return whole;
}

CCode Prefix(std::string_view sign, const CCode& operand)
{
    const CCode bound = BindAtLeast(kPrefix, operand);
    const std::string script = std::string(sign) + (bound.m_strScript.front() == sign.back() ? " " : "");
    const auto routine = kPrefixRoutines.find(sign);
    const CCode opening = routine != kPrefixRoutines.end() ? CCode(script, std::string(routine->second))
                                                           : CCode(script, '(' + script);
    CCode result = Join({opening, bound, {"", ")"}});
    result.m_nPrecedence = kPrefix;
    return result;
}

CCode Binary(const CCode& left, std::string_view sign, const CCode& right)
{
    const int precedence = kPrecedences.at(sign);
    const bool groupsRight = sign == "=";
    const auto routine = kBinaryRoutines.find(sign);
    const bool isCall = routine != kBinaryRoutines.end();
    const std::string spaced = ' ' + std::string(sign) + ' ';

    CCode result = Join({{"", isCall ? std::string(routine->second) : "("},
                         BindAtLeast(precedence + groupsRight, left),
                         {spaced, isCall ? ", " : spaced},
                         BindAtLeast(precedence + !groupsRight, right),
                         {"", ")"}});
    result.m_nPrecedence = precedence;
    return result;
}

} // namespace Twins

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
    const char* gap = bound.m_strScript.front() == sign.back() ? " " : "";
    CCode result = Join({{"", "("}, std::string(sign) + gap, bound, {"", ")"}});
    result.m_nPrecedence = kPrefix;
    return result;
}

CCode Binary(const CCode& left, std::string_view sign, const CCode& right)
{
    const int precedence = kPrecedences.at(sign);
    const bool groupsRight = sign == "=";
    const bool isShift = sign == "<<" || sign == ">>";
    const std::string spaced = ' ' + std::string(sign) + ' ';

    CCode result = Join({{"", !isShift       ? "("
                              : sign == "<<" ? "ShiftLeft("
                                             : "ShiftRight("},
                         BindAtLeast(precedence + groupsRight, left),
                         {spaced, isShift ? ", " : spaced},
                         BindAtLeast(precedence + !groupsRight, right),
                         {"", ")"}});
    result.m_nPrecedence = precedence;
    return result;
}

} // namespace Twins

#pragma once

#include <bitset>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace Twins {

// A bit for each thing that code can read or change, such as a variable or the log.
using Places = std::bitset<128>;

// A piece of a script together with the C that means the same.
struct CCode {
    // Operands and parenthesised expressions bind tighter than any operator.
    static constexpr int kOperand = 7;

    CCode() = default;
    CCode(const char* both) : CCode(both, both) {}
    CCode(const std::string& both) : CCode(both, both) {}
    CCode(std::string script, std::string twin) : m_strScript(std::move(script)), m_strTwin(std::move(twin))
    {
    }

    CCode& operator+=(const CCode& next);
    // Whether it could matter which of the two is evaluated first.
    bool InterferesWith(const CCode& other) const;

    std::string m_strScript{};
    std::string m_strTwin{};
    Places m_Reads{};
    Places m_Writes{};
    int m_nPrecedence = kOperand;
};

// The parts of a braced list are evaluated in order, so they may draw random numbers. The operands of + and
// the arguments of a call must not, or a seed would mean different programs to different compilers.
CCode Join(std::initializer_list<CCode> parts);

// The script gets only the parentheses that its own precedence rules need, and the twin gets them all.
CCode Prefix(std::string_view sign, const CCode& operand);
CCode Binary(const CCode& left, std::string_view sign, const CCode& right);

} // namespace Twins

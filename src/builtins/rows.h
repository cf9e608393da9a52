#pragma once

#include "builtins/classes.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

// What the tables are made of. A row holds no pointer, so a table needs no relocation when the program loads.
namespace Builtins {

// The name in a row: one name, or a run of names that differ in a number at the end.
class CRowName {
public:
    static constexpr int kCapacity = 45;

    constexpr CRowName(const char* name = "")
    {
        for (; name[m_nLength] != '\0'; ++m_nLength)
            m_aText[m_nLength] = name[m_nLength];
    }

    constexpr CRowName(const char* stem, int8_t first, int8_t last) : CRowName(stem)
    {
        m_nFirst = first;
        m_nLast = last;
    }

    constexpr std::string_view GetStem() const { return {m_aText, m_nLength}; }
    constexpr bool IsRun() const { return m_nFirst != m_nLast; }
    constexpr int GetCount() const { return std::max(m_nFirst, m_nLast) - std::min(m_nFirst, m_nLast) + 1; }
    constexpr int GetNumber(int index) const
    {
        return m_nFirst < m_nLast ? m_nFirst + index : m_nFirst - index;
    }

private:
    char m_aText[kCapacity]{};
    uint8_t m_nLength = 0;
    int8_t m_nFirst = 0;
    int8_t m_nLast = 0;
};

// Numbered("Timer", 0, 7) stands for Timer0 to Timer7. The numbers may also count down.
constexpr CRowName Numbered(const char* stem, int8_t first, int8_t last)
{
    return {stem, first, last};
}

enum EFlag : uint8_t {
    // May be called as object.Name(...).
    Method = 1,
    // Gets no implicit object argument.
    Static = 2,
    // Gets the address of the array variable in place of its value.
    ArrayOperation = 4,
};

inline constexpr int kMaxParams = 17;
inline constexpr int kMaxTailLength = 6;
inline constexpr int kTailCount = (2 << kMaxTailLength) - 2;

// A function, an event or a command. A row with a run of names or with a Tail stands for several, numbered
// upwards from the row's number.
struct CMemberRow {
    // The native id of a function, or the number of an event or a command.
    int16_t m_nNumber = 0;
    CRowName m_Name{};
    EType m_nResult = None;
    EType m_aParams[kMaxParams]{};
    uint8_t m_nFlags = 0;

    constexpr bool Has(EFlag flag) const { return (m_nFlags & flag) != 0; }
    // The parameters end at the first None or Tail, which is why nothing after a None is read.
    constexpr int CountParams() const
    {
        const auto isEnd = [](EType param) { return param == None || param == Tail; };
        return static_cast<int>(std::ranges::find_if(m_aParams, isEnd) - std::begin(m_aParams));
    }
    constexpr bool HasTail() const
    {
        const int count = CountParams();
        return count < kMaxParams && m_aParams[count] == Tail;
    }
    constexpr int GetCount() const { return m_Name.GetCount() * (HasTail() ? kTailCount : 1); }
};

// A named constant. The values of a run of names count upwards from the row's value.
struct CConstantRow {
    CRowName m_Name{};
    int32_t m_nValue = 0;
};

// Rows as one class uses them. Those of a shared block are numbered from 0 and moved by the offset.
struct CMemberBlock {
    std::span<const CMemberRow> m_Rows{};
    int m_nOffset = 0;
    EType m_nTarget = None;
};

// All the members of one class, each list in the order of its numbers.
struct CClassTables {
    EType m_nClass = None;
    std::initializer_list<CMemberBlock> m_Functions{};
    std::span<const CMemberRow> m_Events{};
    std::span<const CMemberRow> m_Commands{};
    std::initializer_list<std::span<const CConstantRow>> m_Constants{};
};

} // namespace Builtins

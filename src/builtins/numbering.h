#pragma once

#include "builtins/classes.h"
#include "builtins/rows.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>

// A member gets its number from its place, and the game links by that number. These checks let the build
// prove that every row stands at the place that its number claims.
namespace Builtins {

inline constexpr int kAllInPlace = -1;

// Counts from `first` and returns the first number whose row shows another. Rows that do not stop just before
// `end` give the number at which they do stop.
constexpr int FindMisplaced(std::initializer_list<CMemberBlock> blocks, int first,
                            std::optional<int> end = {})
{
    int next = first;
    for (const CMemberBlock& block : blocks) {
        for (const CMemberRow& row : block.m_Rows) {
            if (block.m_nOffset + row.m_nNumber != next)
                return next;
            next += row.GetCount();
        }
    }
    return !end || next == *end ? kAllInPlace : next;
}

constexpr int FindMisplacedFunction(const CClassTables& tables)
{
    const CClassRow* row = std::ranges::find(kClasses, tables.m_nClass, &CClassRow::m_nClass);
    const int end = row + 1 == std::end(kClasses) ? kNativeIdCount : row[1].m_nFirstNativeId;
    return FindMisplaced(tables.m_Functions, row->m_nFirstNativeId, end);
}

// Events are numbered after those of the bases, but no class that has events inherits any.
constexpr int FindMisplacedEvent(const CClassTables& tables)
{
    return FindMisplaced({{tables.m_Events}}, 0);
}

// Commands are numbered after those of the bases, and a class that has commands inherits only the root's two.
constexpr int FindMisplacedCommand(const CClassTables& tables)
{
    return FindMisplaced({{tables.m_Commands}}, tables.m_nClass == Root ? 0 : 2);
}

enum ERowKind { eFunctionRows, eEventRows, eCommandRows };

// Register instantiates this with the class and with what FindMisplaced… found, so that the compiler's
// message names both: the row that stands at that number shows another, or the rows end there while kClasses
// or kNativeIdCount has them end elsewhere.
template <EType type, ERowKind kind, int number>
struct CRowsInPlace {
    static_assert(number == kAllInPlace, "a row is not at its number: see the arguments of CRowsInPlace");
    static constexpr bool kHolds = true;
};

} // namespace Builtins

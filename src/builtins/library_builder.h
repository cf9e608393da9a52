#pragma once

#include "builtins/classes.h"
#include "builtins/numbering.h"
#include "builtins/rows.h"
#include "foundation/ref_ptr.h"
#include "model/type.h"
#include "model/type_list.h"

#include <span>

namespace Builtins {

// How many functions and constants a class gets at once, to size their arrays before they are filled.
struct CMemberCounts {
    int m_nFunctions = 0;
    int m_nConstants = 0;
};

constexpr CMemberCounts CountMembers(const CClassTables& tables)
{
    CMemberCounts counts;
    for (const CMemberBlock& block : tables.m_Functions) {
        for (const CMemberRow& row : block.m_Rows)
            counts.m_nFunctions += row.HasTail() ? 0 : row.GetCount();
    }
    for (std::span<const CConstantRow> group : tables.m_Constants) {
        for (const CConstantRow& row : group)
            counts.m_nConstants += row.m_Name.GetCount();
    }
    return counts;
}

// Turns the tables into types and signatures. It makes every type at once, without members, since the members
// of the first classes already name later ones.
class CLibraryBuilder {
public:
    CLibraryBuilder();

    CType* GetType(EType type) const { return m_apTypes[type].Get(); }

    // Gives a class its members. Its functions take the next native ids, so classes must be registered in the
    // order of kClasses.
    template <const CClassTables& tables>
    void Register()
    {
        static_assert(CRowsInPlace<tables.m_nClass, eFunctionRows, FindMisplacedFunction(tables)>::kHolds);
        static_assert(CRowsInPlace<tables.m_nClass, eEventRows, FindMisplacedEvent(tables)>::kHolds);
        static_assert(CRowsInPlace<tables.m_nClass, eCommandRows, FindMisplacedCommand(tables)>::kHolds);
        static constexpr CMemberCounts kCounts = CountMembers(tables);
        AddMembers(tables, kCounts);
    }

private:
    void AddMembers(const CClassTables& tables, const CMemberCounts& counts);
    void AddFunctions(const CClassTables& tables, int count);
    void AddConstants(std::span<const CConstantRow> rows);
    void DeferFamilies(const CMemberRow& row, TypeSpan head);
    TypeSpan GetHead(const CMemberRow& row, std::span<CType*, 1 + kMaxParams> types) const;

    template <class Visit>
    void ForEachMember(std::span<const CMemberRow> rows, Visit visit) const;
    template <class Visit>
    void ForEachOverload(const CMemberRow& row, Visit visit) const;

    // Self, Element and Target are set as each class and block is registered.
    CRefPtr<CType> m_apTypes[Tail]{};
    // Functions are numbered in the order of the tables, also those that are made later.
    int32_t m_nNextNativeId = 0;
};

} // namespace Builtins

#pragma once

#include "model/ref_list.h"
#include "model/type.h"

#include <algorithm>
#include <initializer_list>
#include <span>

// Types as they are handed to a constructor. A null entry ends the list early.
using TypeSpan = std::span<CType* const>;

inline TypeSpan TakeUntilNull(TypeSpan types)
{
    return {types.begin(), std::find(types.begin(), types.end(), nullptr)};
}

// A sequence of types to compare others against.
class CTypeList : public CRefList<CType> {
public:
    CTypeList() = default;
    CTypeList(std::initializer_list<CType*> types) : CTypeList(TypeSpan(types)) {}
    explicit CTypeList(TypeSpan types)
    {
        for (CType* type : TakeUntilNull(types))
            Add(type);
    }

    // Returns the type's position.
    int Add(CType* type) { return Append(type); }

    bool IsEqual(const CTypeList* other) const
    {
        return GetItems().Matches(other->GetItems(), &CType::IsSameType);
    }
};

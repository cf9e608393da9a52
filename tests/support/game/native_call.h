#pragma once

#include "support/game/catalog.h"

#include <cstdint>
#include <string>
#include <vector>

// One call that a script made of a native function.
struct CNativeCall {
    int GetId() const { return m_pNative->m_nId; }
    const std::string& GetName() const { return m_pNative->m_strName; }
    // Whether the compiler made the call of its own accord: $AddRef, $GetAt and their like.
    bool IsInternal() const { return GetName().starts_with('$'); }

    // As a script would write it: `Trace("go")`, `#1.CallMoveToPoint(3, 4, 0)`, `@1.Add(null)`. Objects read
    // #id, arrays @number in order of creation, and the address of a variable reads &.
    std::string ToString() const;

    const CNativeInfo* m_pNative = nullptr;
    std::vector<int32_t> m_aArguments{}; // the object first, if the native takes one
    std::vector<std::string> m_aTexts{}; // what the string arguments pointed at, in order
};

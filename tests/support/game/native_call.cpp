/*
 * Writes a recorded call as script text, showing each argument by the kind that the native
 * declares for it.
 */
#include "support/game/native_call.h"

#include "support/game/world.h"

namespace {

std::string FormatValue(EValueKind kind, int32_t value)
{
    switch (kind) {
    case eValueObject:
        return value != 0 ? '#' + std::to_string(value) : "null";
    case eValueArray:
        // The first array has the handle kArrayBase + 1 and so reads @1. Subtracting in 64 bits
        // keeps a negative stray value from overflowing.
        return value != 0 ? '@' + std::to_string(int64_t{value} - CWorld::kArrayBase) : "null";
    case eValueAddress:
        return "&";
    default:
        return std::to_string(value);
    }
}

} // namespace

std::string CNativeCall::ToString() const
{
    const std::vector<EValueKind>& kinds = m_pNative->m_aArguments;
    const size_t first = m_pNative->m_bHasObject ? 1 : 0;
    std::string text = first != 0 ? FormatValue(kinds[0], m_aArguments[0]) + '.' : "";
    text += GetName() + '(';
    // The texts are stored for string arguments alone, so this moves on only at those, while i
    // counts every argument.
    auto nextText = m_aTexts.begin();
    for (size_t i = first; i < kinds.size(); ++i) {
        if (i > first)
            text += ", ";
        text += kinds[i] == eValueText ? '"' + *nextText++ + '"' : FormatValue(kinds[i], m_aArguments[i]);
    }
    return text + ')';
}

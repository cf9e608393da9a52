/*
 * Gives tokens the names that messages print and turns a number's text into its value.
 */
#include "model/token.h"

namespace {

// The digit must be valid, as nothing here checks it: 'b' and 'B' both give 11.
uint32_t GetDigitValue(char digit)
{
    if (digit >= 'a')
        return digit - 'a' + 10;
    if (digit >= 'A')
        return digit - 'A' + 10;
    return digit - '0';
}

} // namespace

const char* CToken::GetKindName(EKind kind)
{
    switch (kind) {
    case eInvalid:
        return "Invalid token";
    case eText:
        return "Text token";
    case eNumber:
        return "Number token";
    default:
        return s_aKindInfo[kind].m_pName;
    }
}

const char* CToken::GetName() const
{
    const bool hasOwnText = m_nKind == eText || m_nKind == eNumber || m_nKind == eQuotedString;
    return hasOwnText ? m_szText : GetKindName(m_nKind);
}

void CToken::SetNumber(bool hex)
{
    const uint32_t radix = hex ? 16 : 10;
    // Unsigned, so overflow wraps and the low 32 bits remain: 0xFFFFFFFF ends as -1.
    uint32_t value = 0;
    for (int i = hex ? 2 : 0; i < m_nLength; ++i)
        value = value * radix + GetDigitValue(m_szText[i]);

    m_nKind = eNumber;
    m_nValue = static_cast<int32_t>(value);
}

#include "foundation/translation.h"

constinit CStrMap g_Translations;

namespace {

const CStr* FindTranslation(std::string_view key)
{
    uint32_t bucket = 0;
    const CStrMap::CMapNode* node = g_Translations.GetNodeAt(key, bucket);
    return node ? &node->m_Pair.m_Value : nullptr;
}

} // namespace

bool IsTranslated(std::string_view key)
{
    return FindTranslation(key) != nullptr;
}

bool AddTranslation(std::string_view key, std::string_view value)
{
    g_Translations[key] = value;
    return true;
}

const char* GetTranslation(std::string_view key)
{
    if (const CStr* translation = FindTranslation(key))
        return translation->GetData();
    return (g_Translations[key] = key).GetData();
}

bool LookupTranslation(CStr& out, std::string_view key)
{
    const CStr* translation = FindTranslation(key);
    out = translation ? *translation : CStr();
    return translation != nullptr;
}

bool TranslateHook(CStr* out, const char* key)
{
    const bool wasTranslated = IsTranslated(key);
    *out = GetTranslation(key);
    return wasTranslated;
}

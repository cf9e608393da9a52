#include "foundation/str.h"

#include <cstdarg>

constinit const CStr g_EmptyStr;
constinit CStr::TranslateFn g_TranslateHook = &CStr::DefaultTranslate;

int CStr::FormatScalars(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int length = FormatV(format, args);
    va_end(args);
    return length;
}

bool CStr::LoadTranslated(const char* key)
{
    return g_TranslateHook(this, key);
}

void CStr::SetTranslateHook(TranslateFn hook)
{
    g_TranslateHook = hook;
}

bool CStr::DefaultTranslate(CStr* out, const char* key)
{
    *out = key;
    return true;
}

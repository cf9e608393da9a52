#pragma once

#include "foundation/str_base.h"

#include <string_view>
#include <type_traits>

class CBufferedStream;
class CWStr;

// The string of the whole program: one byte a character, in the ANSI code page.
class CStr : public CStrBase<char, CStr> {
public:
    // Stores the text to use for the key, and returns whether that is a translation.
    using TranslateFn = bool (*)(CStr* out, const char* key);

    using CStrBase::CStrBase;
    using CStrBase::operator=;

    // Formats like printf and returns the new length. A CStr can be passed for %s.
    template <class... Args>
    int Format(const char* format, const Args&... args)
    {
        return FormatScalars(format, ToScalar(args)...);
    }

    // FormatPositional, with the key's translation as the pattern.
    template <class... Texts>
    void FormatTranslated(const char* key, const Texts&... texts)
    {
        CStr pattern;
        pattern.LoadTranslated(key);
        FormatPositional(pattern, texts...);
    }

    bool LoadTranslated(const char* key);
    static void SetTranslateHook(TranslateFn hook);

    // Every key is its own translation.
    static bool DefaultTranslate(CStr* out, const char* key);

    CWStr ToWide() const;

private:
    template <class T>
    static auto ToScalar(const T& value)
    {
        if constexpr (std::is_same_v<T, CStr>) {
            return value.GetData();
        } else {
            static_assert(std::is_scalar_v<std::decay_t<T>>, "printf cannot take this type");
            return value;
        }
    }

    int FormatScalars(const char* format, ...);
};

extern const CStr g_EmptyStr;
extern CStr::TranslateFn g_TranslateHook;

// Reads an int32 count and that many characters. A failed read leaves the string empty.
CBufferedStream& operator>>(CBufferedStream& stream, CStr& text);

#pragma once

#include "foundation/str.h"

// A string of UTF-16 code units. A surrogate pair is two characters to it.
class CWStr : public CStrBase<char16_t, CWStr> {
public:
    using CStrBase::CStrBase;
    using CStrBase::operator=;

    CStr ToNarrow() const;
};

extern const CWStr g_EmptyWStr;

// A character that the ANSI code page lacks becomes '-'.
char ToAnsiChar(char16_t unit);

// Convert a NUL-terminated text between UTF-16 and the ANSI code page. They return the characters
// written, the NUL included, or 0 when `out` is too small. A size of 0 asks how many there would be.
int WideToAnsi(char* out, const char16_t* in, int outBytes);
int AnsiToWide(char16_t* out, const char* in, int outChars);

// Reads an int32 count and that many characters. A failed read leaves the string empty.
CBufferedStream& operator>>(CBufferedStream& stream, CWStr& text);

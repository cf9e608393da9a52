#include "foundation/wide_str.h"

#include "platform/code_page.h"

#include <algorithm>
#include <string>

namespace {

template <class To, class From>
int ConvertText(To* out, const From* in, int outSize, To (*convert)(From))
{
    if (!in)
        return 0;
    const int size = static_cast<int>(std::char_traits<From>::length(in)) + 1;
    if (outSize == 0)
        return size;
    if (outSize < size)
        return 0;
    std::transform(in, in + size, out, convert);
    return size;
}

// The code page has one byte for each character, so a text keeps its length.
template <class Str, class To, class From>
Str ConvertString(const From* in, int (*convert)(To*, const From*, int))
{
    const int size = convert(nullptr, in, 0);
    Str result;
    convert(result.GetBuffer(size - 1), in, size);
    result.SetLength(size - 1);
    return result;
}

} // namespace

constinit const CWStr g_EmptyWStr;

char ToAnsiChar(char16_t unit)
{
    return Platform::WideToAnsiChar(unit).value_or('-');
}

int WideToAnsi(char* out, const char16_t* in, int outBytes)
{
    return ConvertText(out, in, outBytes, ToAnsiChar);
}

int AnsiToWide(char16_t* out, const char* in, int outChars)
{
    return ConvertText(out, in, outChars, Platform::AnsiToWideChar);
}

CWStr CStr::ToWide() const
{
    return ConvertString<CWStr>(GetData(), AnsiToWide);
}

CStr CWStr::ToNarrow() const
{
    return ConvertString<CStr>(GetData(), WideToAnsi);
}

#include "foundation/text.h"

#include <type_traits>

namespace {

template <bool kIgnoreCase, class Char>
int Compare(std::basic_string_view<Char> first, std::basic_string_view<Char> second)
{
    const auto unitAt = [](std::basic_string_view<Char> text, size_t index) -> int {
        const Char character = index < text.size() ? text[index] : Char{};
        return static_cast<std::make_unsigned_t<Char>>(kIgnoreCase ? ToLowerAscii(character) : character);
    };
    for (size_t i = 0;; ++i) {
        const int left = unitAt(first, i);
        const int right = unitAt(second, i);
        if (left != right || left == 0)
            return left - right;
    }
}

} // namespace

int CompareStrings(std::string_view first, std::string_view second)
{
    return Compare<false>(first, second);
}

int CompareStrings(std::u16string_view first, std::u16string_view second)
{
    return Compare<false>(first, second);
}

int CompareStringsNoCase(std::string_view first, std::string_view second)
{
    return Compare<true>(first, second);
}

int CompareStringsNoCase(std::u16string_view first, std::u16string_view second)
{
    return Compare<true>(first, second);
}

std::string EscapeControlCharacters(std::string_view text)
{
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        const auto code = static_cast<unsigned char>(character);
        if (character == '\n')
            escaped += "\\n";
        else if (character == '\r')
            escaped += "\\r";
        else if (character == '\t')
            escaped += "\\t";
        else if (code < 0x20 || code == 0x7F)
            escaped.append("\\x").append(1, kHexDigits[code >> 4]).append(1, kHexDigits[code & 15]);
        else
            escaped += character;
    }
    return escaped;
}

#pragma once

#include <string>
#include <string_view>

// Three-way comparisons of characters as unsigned numbers. A text ends at its first NUL, as in C.
int CompareStrings(std::string_view first, std::string_view second);
int CompareStrings(std::u16string_view first, std::u16string_view second);

// The same, with the letters A to Z taken as a to z. No other character has a case.
int CompareStringsNoCase(std::string_view first, std::string_view second);
int CompareStringsNoCase(std::u16string_view first, std::u16string_view second);

// The text with each control character written as an escape: \n, \r, \t, or \x and two hexadecimal digits.
// A message that quotes it then keeps to one line, and shows what is there. Nothing else changes, not even a
// backslash.
std::string EscapeControlCharacters(std::string_view text);

constexpr bool IsDigit(int character)
{
    return character >= '0' && character <= '9';
}

template <class Char>
constexpr Char ToLowerAscii(Char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<Char>(character - 'A' + 'a') : character;
}

// What a C function would see of the text.
template <class Char>
constexpr std::basic_string_view<Char> UpToNul(std::basic_string_view<Char> text)
{
    return text.substr(0, text.find(Char{}));
}

#pragma once

#include <optional>

// The ANSI code page is Windows-1252 on every host: one byte for each character.
namespace Platform {

char16_t AnsiToWideChar(char character);

// Nothing when the code page lacks the character.
std::optional<char> WideToAnsiChar(char16_t unit);

} // namespace Platform

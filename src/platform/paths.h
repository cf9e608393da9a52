#pragma once

#include <string>
#include <string_view>

namespace Platform {

// Scripts are written with either slash, so both separate directories on every host.
constexpr std::string_view kSeparators = "/\\";

constexpr bool IsSeparator(char character)
{
    return kSeparators.find(character) != kSeparators.npos;
}

// Whether the path starts with a separator, or with a drive such as "c:".
bool IsAbsolutePath(std::string_view path);

// The two with one separator of the host's kind between them; just the name without a directory.
std::string JoinPath(std::string_view directory, std::string_view name);

// The path made absolute against the working directory, without "." and "..", and with one kind of
// separator: the backslash after a drive, otherwise the host's. The file need not exist.
std::string GetFullPath(std::string_view path);

// Only a root directory ends in a separator. Both are empty when the system cannot tell.
std::string GetWorkingDirectory();
std::string GetExecutableDirectory();

} // namespace Platform

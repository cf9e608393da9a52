#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Every directory that leads to the file, each as the path up to one of its separators, in order. A network
// path's server and share cannot be made, so they are left out; nothing when the path lacks its share.
std::optional<std::vector<std::string>> GetDirectoriesLeadingTo(std::string_view path);

// Only a root directory ends in a separator. Both are empty when the system cannot tell.
std::string GetWorkingDirectory();
std::string GetExecutableDirectory();

} // namespace Platform

/*
 * Works on paths as text, and asks the system only for the working directory and the program's own
 * path. GetFullPath sorts a path into drive, absolute or relative, completes a relative one with
 * JoinPath and lets Normalize work out the names. Where the system gives no directory, the result
 * is an empty string, and GetFullPath then hands a relative path back unchanged.
 */
#include "platform/paths.h"

#include <algorithm>
#include <climits>

#include <unistd.h>

namespace Platform {
namespace {

constexpr size_t kDriveLength = 2;

bool StartsWithDrive(std::string_view path)
{
    if (path.size() < kDriveLength || path[1] != ':')
        return false;
    return (path[0] >= 'a' && path[0] <= 'z') || (path[0] >= 'A' && path[0] <= 'Z');
}

// The names of an absolute path, each after one separator, with "." and ".." worked out.
std::string Normalize(std::string_view path, char separator)
{
    // Unless empty, the result starts with the separator and doesn't end with one, so ".." can cut
    // from the last separator on. At the root ".." is dropped: "/a/./b/../../../c" gives "/c".
    std::string result;
    while (!path.empty()) {
        const std::string_view name = path.substr(0, path.find_first_of(kSeparators));
        // The last name has no separator after it, so the step is held to what is left.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name == ".." && !result.empty())
            result.erase(result.rfind(separator));
        else if (!name.empty() && name != "." && name != "..")
            result.append(1, separator).append(name);
    }
    return result.empty() ? std::string(1, separator) : result;
}

} // namespace

bool IsAbsolutePath(std::string_view path)
{
    return StartsWithDrive(path) || (!path.empty() && IsSeparator(path.front()));
}

std::string JoinPath(std::string_view directory, std::string_view name)
{
    if (directory.empty())
        return std::string(name);
    // One separator at most goes from each side, so "a/" and "/b" give "a/b", and "/" still works
    // as a directory.
    if (IsSeparator(directory.back()))
        directory.remove_suffix(1);
    if (!name.empty() && IsSeparator(name.front()))
        name.remove_prefix(1);
    return std::string(directory).append(1, '/').append(name);
}

std::string GetFullPath(std::string_view path)
{
    // A drive without a slash is taken from its root too: "C:a" gives "C:\a".
    if (StartsWithDrive(path))
        return std::string(path.substr(0, kDriveLength)).append(Normalize(path.substr(kDriveLength), '\\'));
    if (IsAbsolutePath(path))
        return Normalize(path, '/');
    const std::string directory = GetWorkingDirectory();
    return directory.empty() ? std::string(path) : Normalize(JoinPath(directory, path), '/');
}

std::optional<std::vector<std::string>> GetDirectoriesLeadingTo(std::string_view path)
{
    const auto findSeparator = [&](size_t from) { return path.find_first_of(kSeparators, from); };
    size_t start = 0;
    if (path.starts_with("\\\\")) {
        const size_t serverEnd = findSeparator(2);
        // Without the test for npos, serverEnd + 1 would wrap to 0 and the search would find the
        // leading slashes.
        start = serverEnd == path.npos ? path.npos : findSeparator(serverEnd + 1);
        if (start == path.npos)
            return std::nullopt;
    }
    std::vector<std::string> directories;
    // "/a/b/c" gives "/a" and "/a/b". The search starts after the root, and the last name is left
    // out unless a separator follows it.
    for (size_t end = findSeparator(start + 1); end != path.npos; end = findSeparator(end + 1))
        directories.emplace_back(path.substr(0, end));
    return directories;
}

std::string GetWorkingDirectory()
{
    char path[PATH_MAX];
    return getcwd(path, sizeof path) ? path : "";
}

std::string GetExecutableDirectory()
{
    char buffer[PATH_MAX];
    // A path that fills the buffer may have been cut short.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length <= 0 || length >= static_cast<ssize_t>(sizeof buffer))
        return {};
    // readlink writes no terminator, so the length has to bound the text.
    const std::string_view path(buffer, length);
    // For "/app" the last slash is at 0, and the minimum of 1 keeps "/".
    return std::string(path.substr(0, std::max<size_t>(path.rfind('/'), 1)));
}

} // namespace Platform

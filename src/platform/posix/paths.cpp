#include "platform/paths.h"

#include <algorithm>
#include <climits>
#include <vector>

#include <sys/stat.h>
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
    std::string result;
    while (!path.empty()) {
        const std::string_view name = path.substr(0, path.find_first_of(kSeparators));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name == ".." && !result.empty())
            result.erase(result.rfind(separator));
        else if (!name.empty() && name != "." && name != "..")
            result.append(1, separator).append(name);
    }
    return result.empty() ? std::string(1, separator) : result;
}

// As many as the system follows in one path before it gives up.
constexpr int kMaxLinks = 40;

// The names of the path in reverse order, so that the next one is at the back.
void PushNames(std::string_view path, std::vector<std::string>& names)
{
    for (size_t end = path.size(); end > 0;) {
        const size_t separator = path.find_last_of(kSeparators, end - 1);
        const size_t start = separator == path.npos ? 0 : separator + 1;
        if (start < end)
            names.emplace_back(path.substr(start, end - start));
        end = separator == path.npos ? 0 : separator;
    }
}

std::string ReadLink(const std::string& path)
{
    char target[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), target, sizeof target);
    return length > 0 && length < static_cast<ssize_t>(sizeof target) ? std::string(target, length) : "";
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
    if (IsSeparator(directory.back()))
        directory.remove_suffix(1);
    if (!name.empty() && IsSeparator(name.front()))
        name.remove_prefix(1);
    return std::string(directory).append(1, '/').append(name);
}

std::string GetFullPath(std::string_view path)
{
    if (StartsWithDrive(path))
        return std::string(path.substr(0, kDriveLength)).append(Normalize(path.substr(kDriveLength), '\\'));
    if (IsAbsolutePath(path))
        return Normalize(path, '/');
    const std::string directory = GetWorkingDirectory();
    return directory.empty() ? std::string(path) : Normalize(JoinPath(directory, path), '/');
}

// A name that does not exist, and every name after it, is one that the write makes. A ".." after such a name
// undoes it, and one after a directory that exists leads to its parent, since no link stays in the result.
std::string ResolveWritePath(std::string_view path)
{
    if (path.empty() || IsSeparator(path.back()))
        return {};
    std::string resolved = IsSeparator(path.front()) ? "" : GetWorkingDirectory();
    if (resolved == "/")
        resolved.clear();
    else if (resolved.empty() && !IsSeparator(path.front()))
        return {};

    std::vector<std::string> names;
    PushNames(path, names);
    int madeNames = 0;
    int links = 0;
    while (!names.empty()) {
        const std::string name = std::move(names.back());
        names.pop_back();
        if (name == "..") {
            resolved.erase(std::min(resolved.rfind('/'), resolved.size()));
            madeNames -= madeNames > 0;
            continue;
        }
        if (name == ".")
            continue;

        std::string next = resolved + '/' + name;
        struct stat status {};
        if (madeNames > 0 || lstat(next.c_str(), &status) != 0) {
            ++madeNames;
        } else if (S_ISLNK(status.st_mode)) {
            const std::string target = ReadLink(next);
            if (target.empty() || ++links > kMaxLinks)
                return {};
            if (IsSeparator(target.front()))
                resolved.clear();
            PushNames(target, names);
            continue;
        } else if (!S_ISDIR(status.st_mode) && !names.empty()) {
            return {};
        }
        resolved = std::move(next);
    }
    return resolved.empty() ? "/" : resolved;
}

std::string GetWorkingDirectory()
{
    char path[PATH_MAX];
    return getcwd(path, sizeof path) ? path : "";
}

std::string GetExecutableDirectory()
{
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length <= 0)
        return {};
    const std::string_view path(buffer, length);
    return std::string(path.substr(0, std::max<size_t>(path.rfind('/'), 1)));
}

} // namespace Platform

#include "foundation/streams/file_utilities.h"

#include "platform/file.h"
#include "platform/paths.h"

#include <string>
#include <utility>

bool CreatePathDirectories(const char* path, std::vector<std::string>* made)
{
    const std::string whole = path;
    const auto findSeparator = [&](size_t from) { return whole.find_first_of(Platform::kSeparators, from); };

    // The server and the share of a network path cannot be made.
    size_t start = 0;
    if (whole.starts_with("\\\\")) {
        const size_t serverEnd = findSeparator(2);
        start = serverEnd == whole.npos ? whole.npos : findSeparator(serverEnd + 1);
        if (start == whole.npos)
            return false;
    }
    for (size_t end = findSeparator(start + 1); end != whole.npos; end = findSeparator(end + 1)) {
        std::string directory = whole.substr(0, end);
        if (Platform::MakeDirectory(directory.c_str()) && made)
            made->push_back(std::move(directory));
    }
    return true;
}

uint64_t GetFileLastWriteTime(const char* path)
{
    return Platform::GetLastWriteTime(path);
}

#include "foundation/streams/file_utilities.h"

#include "platform/file.h"
#include "platform/paths.h"

#include <optional>
#include <string>
#include <vector>

bool CreatePathDirectories(const char* path)
{
    const std::optional<std::vector<std::string>> directories = Platform::GetDirectoriesLeadingTo(path);
    if (!directories)
        return false;
    for (const std::string& directory : *directories)
        Platform::MakeDirectory(directory.c_str());
    return true;
}

uint64_t GetFileLastWriteTime(const char* path)
{
    return Platform::GetLastWriteTime(path);
}

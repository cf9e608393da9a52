/*
 * Reads and writes whole files, and gives a test a current directory of its own that is removed
 * afterwards.
 */
#include "support/files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::string ReadWholeFile(const fs::path& path)
{
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void WriteWholeFile(const fs::path& path, std::string_view bytes)
{
    // Made absolute first, because a bare name such as code.bin has an empty parent path, which
    // cannot be created.
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    file.exceptions(std::ios::failbit | std::ios::badbit);
    // The flush makes a failed write throw here; left to the destructor, it would go unnoticed.
    file << bytes << std::flush;
}

CScratchDirectory::CScratchDirectory()
{
    std::string name = fs::temp_directory_path() / "orvanc-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), name);
    m_Path = fs::canonical(name);
    fs::current_path(m_Path);
}

namespace {

// By handles, since a tree deeper than the longest path that the system takes cannot be removed by paths.
void RemoveTree(int parent, const char* name)
{
    // A symbolic link is not opened, so the link itself is unlinked below and its target stays
    // untouched.
    const int handle = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (DIR* directory = handle == -1 ? nullptr : fdopendir(handle)) {
        while (const dirent* entry = readdir(directory)) {
            if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..")
                RemoveTree(handle, entry->d_name);
        }
        // This closes the handle too, which is why only the branch where fdopendir failed calls
        // close.
        closedir(directory);
    } else if (handle != -1) {
        close(handle);
    }
    if (unlinkat(parent, name, AT_REMOVEDIR) != 0)
        unlinkat(parent, name, 0);
}

} // namespace

CScratchDirectory::~CScratchDirectory()
{
    std::error_code ignored;
    // The process leaves the directory before it is removed. The error code keeps a vanished
    // previous directory from throwing out of a destructor.
    fs::current_path(m_Previous, ignored);
    RemoveTree(AT_FDCWD, m_Path.c_str());
}

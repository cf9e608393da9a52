#include "support/files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

std::string ReadWholeFile(const fs::path& path)
{
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void WriteWholeFile(const fs::path& path, std::string_view bytes)
{
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    file.exceptions(std::ios::failbit | std::ios::badbit);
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

CScratchDirectory::~CScratchDirectory()
{
    std::error_code ignored;
    fs::current_path(m_Previous, ignored);
    fs::remove_all(m_Path, ignored);
}

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The bytes of a file; empty when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

// Creates or replaces a file, and the directories that lead to it.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

// A fresh, empty directory that is the current directory for as long as the object lives. It goes with all
// that it holds, however deep.
class CScratchDirectory {
public:
    CScratchDirectory();
    ~CScratchDirectory();
    CScratchDirectory(const CScratchDirectory&) = delete;
    CScratchDirectory& operator=(const CScratchDirectory&) = delete;

    const std::filesystem::path& GetPath() const { return m_Path; }

private:
    std::filesystem::path m_Previous = std::filesystem::current_path();
    std::filesystem::path m_Path{};
};

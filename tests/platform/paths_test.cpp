#include "platform/paths.h"

#include "support/files.h"

#include <gtest/gtest.h>

namespace {

TEST(Paths, AbsoluteOnesStartWithASeparatorOrADrive)
{
    for (const char* path : {"/a", "\\a", "c:\\a", "Z:/a", "c:"})
        EXPECT_TRUE(Platform::IsAbsolutePath(path)) << path;
    for (const char* path : {"", "a", "a/b", "./a", "1:a", "ab:c"})
        EXPECT_FALSE(Platform::IsAbsolutePath(path)) << path;
}

TEST(Paths, JoinWithOneSeparator)
{
    EXPECT_EQ(Platform::JoinPath("a", "b"), "a/b");
    EXPECT_EQ(Platform::JoinPath("a\\", "/b"), "a/b");
    EXPECT_EQ(Platform::JoinPath("/", "b"), "/b");
    EXPECT_EQ(Platform::JoinPath("", "b"), "b");
}

TEST(Paths, FullPathsAreWorkedOutFromTheText)
{
    const CScratchDirectory scratch;
    const std::string here = std::filesystem::current_path();
    EXPECT_EQ(Platform::GetWorkingDirectory(), here);

    const std::pair<const char*, std::string> cases[] = {
        {"x.oc", here + "/x.oc"},
        {".\\a\\..\\b//x.oc", here + "/b/x.oc"},
        {"/a/b/../../../c/", "/c"},
        {"\\a\\..", "/"},
        {"/a/.../..b", "/a/.../..b"},
        {"c:\\dir\\file.src", "c:\\dir\\file.src"},
        {"C:/dir/../../file.src", "C:\\file.src"},
    };
    for (const auto& [path, full] : cases)
        EXPECT_EQ(Platform::GetFullPath(path), full) << path;
}

// The directories that do not exist are the ones that a write would make.
TEST(Paths, AWriteReachesTheFileAtTheEndOfTheLinksAndTheDirectoriesItMakes)
{
    const CScratchDirectory scratch;
    const std::string here = std::filesystem::current_path();
    WriteWholeFile("deep/er/file", "");
    std::filesystem::create_symlink("deep/er", "down");
    std::filesystem::create_symlink("down/../missing/x", "dangling");
    std::filesystem::create_symlink(here + "/deep", "absolute");
    std::filesystem::create_symlink("loop", "loop");

    const std::pair<std::string, std::string> cases[] = {
        {"x", here + "/x"},
        {"new/../x", here + "/x"},
        {"new\\a\\..\\../b/./x", here + "/b/x"},
        {"new/../../x", std::filesystem::path(here).parent_path().string() + "/x"},
        {here + "/zz/../deep", here + "/deep"},
        {"down/file", here + "/deep/er/file"},
        {"down/../x", here + "/deep/x"},
        {"down/new/../../x", here + "/deep/x"},
        {"dangling", here + "/deep/missing/x"},
        {"absolute/er/../er/file", here + "/deep/er/file"},
        {"/..", "/"},
        {"x/", ""},
        {"deep/er/file/x", ""},
        {"deep/er/file/..", ""},
        {"loop", ""},
        {"", ""},
    };
    for (const auto& [path, target] : cases)
        EXPECT_EQ(Platform::ResolveWritePath(path), target) << path;
}

TEST(Paths, ExecutableDirectoryDoesNotFollowTheWorkingDirectory)
{
    const CScratchDirectory scratch;
    EXPECT_TRUE(std::filesystem::exists(Platform::GetExecutableDirectory() + "/platform_test"));
}

} // namespace

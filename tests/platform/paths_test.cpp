/*
 * Checks how path text is classified, joined and made absolute, with both kinds of slash and with
 * drive letters. A failure inside a loop prints the path concerned. Tests that involve the current
 * directory first make a scratch directory, whose constructor moves the process there.
 */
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

    // Steps above the root are dropped: /a/b/../../../c/ climbs three levels from a depth of two
    // and ends as /c, without its last slash. Only a whole .. climbs, so ... and ..b stay as
    // names.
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

TEST(Paths, ExecutableDirectoryDoesNotFollowTheWorkingDirectory)
{
    const CScratchDirectory scratch;
    EXPECT_TRUE(std::filesystem::exists(Platform::GetExecutableDirectory() + "/platform_test"));
}

} // namespace

/*
 * Exercises the file layer against real files: paths with either slash, refusal of what is not a
 * regular file, buffered reading and write times. Files are made through one route and checked
 * through another, the platform calls against the standard library or the system, so that a
 * mistake shared by reading and writing cannot hide.
 */
#include "platform/file.h"

#include "support/files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

using Platform::CFile;

class PlatformFile : public testing::Test {
    CScratchDirectory m_Scratch;
};

TEST_F(PlatformFile, EitherSlashSeparatesDirectories)
{
    ASSERT_TRUE(Platform::MakeDirectory("a"));
    ASSERT_TRUE(Platform::MakeDirectory("a\\b"));
    CFile file;
    ASSERT_TRUE(file.Open("a\\b/c", CFile::eCreate));
    EXPECT_EQ(file.Write("text", 4), 4);
    EXPECT_TRUE(file.Close());
    EXPECT_FALSE(file.Close());

    EXPECT_EQ(ReadWholeFile("a/b/c"), "text");
    EXPECT_NE(Platform::GetLastWriteTime("a/b\\c"), 0u);
    // The directory still holds `c`, so it must stay; once the file is gone, the same call
    // succeeds.
    EXPECT_FALSE(Platform::RemoveDirectory("a\\b"));
    std::filesystem::remove("a/b/c");
    EXPECT_TRUE(Platform::RemoveDirectory("a\\b"));
    EXPECT_FALSE(std::filesystem::exists("a/b"));
}

TEST_F(PlatformFile, DirectoriesAndPipesDoNotOpen)
{
    // Opening a pipe to read normally waits for a writer, so an open that did not guard against
    // this would hang here.
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    for (const char* path : {".", "pipe", ""}) {
        for (const CFile::EAccess access : {CFile::eRead, CFile::eCreate, CFile::eOverwrite})
            EXPECT_FALSE(CFile().Open(path, access)) << path << ' ' << access;
    }
}

// A reader takes blocks from the system; what it hands out must be the file's bytes at its place however the
// reads and seeks fall against the blocks.
TEST_F(PlatformFile, ReadsAndSeeksGiveTheBytesAtTheirPlace)
{
    std::string bytes(200'000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 + i / 251);
    WriteWholeFile("file", bytes);

    enum EStep { eRead, eSeekTo, eSeekBy };
    const std::pair<EStep, int64_t> steps[] = {
        {eRead, 1},   {eRead, 511},     {eSeekBy, -1},      {eRead, 2},      {eRead, 70'000},
        {eSeekTo, 3}, {eRead, 100},     {eSeekTo, 65'536},  {eRead, 65'536}, {eSeekBy, -65'536},
        {eRead, 10},  {eSeekBy, 5},     {eSeekTo, 199'990}, {eRead, 512},    {eRead, 1},
        {eSeekTo, 0}, {eRead, 300'000},
    };
    CFile file;
    ASSERT_TRUE(file.Open("file", CFile::eRead));
    int64_t position = 0;
    for (const auto& [step, amount] : steps) {
        if (step == eSeekTo || step == eSeekBy) {
            position = step == eSeekTo ? amount : position + amount;
            ASSERT_TRUE(step == eSeekTo ? file.SeekTo(amount) : file.SeekBy(amount)) << position;
            continue;
        }
        std::string read(amount, '\0');
        // A read past the end is cut short: at 199,990 a request for 512 gives 10 bytes, and the
        // next gives 0.
        const int expected = static_cast<int>(std::min<int64_t>(amount, bytes.size() - position));
        ASSERT_EQ(file.Read(read.data(), static_cast<int>(amount)), expected) << position;
        EXPECT_EQ(read.substr(0, expected), bytes.substr(position, expected)) << position;
        position += expected;
    }
    // From 200,000 this would land before the start of the file.
    EXPECT_FALSE(file.SeekBy(-300'000));
    EXPECT_TRUE(file.Close());
    EXPECT_FALSE(file.SeekTo(0));
}

TEST_F(PlatformFile, WriteTimeCountsFrom1601)
{
    WriteWholeFile("file", "");
    const timespec times[2] = {{1'000'000'000, 0}, {1'000'000'000, 500'000'000}};
    ASSERT_EQ(utimensat(AT_FDCWD, "file", times, 0), 0);
    // Units are 100 ns: (11,644,473,600 s from 1601 to 1970 + 1,000,000,000.5 s) * 10,000,000. The
    // access time lacks the half second, so taking it by mistake would fail.
    EXPECT_EQ(Platform::GetLastWriteTime("file"), 126'444'736'005'000'000u);
    EXPECT_EQ(Platform::GetLastWriteTime("missing"), 0u);
}

} // namespace

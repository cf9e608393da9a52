/*
 * Checks how an image is saved and loaded. A saved file is a header and a body in two separate
 * zlib streams, and the loader also takes a plain body with or without a header. When saving
 * fails, the earlier file has to remain and no other may appear. ReadBody must take a body as a
 * whole or leave the image as it was, so the damage tests cut or patch SampleBody and compare the
 * image before and after.
 */
#include "machine/module_image.h"

#include "machine/sample_image.h"
#include "support/files.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <vector>

#include <sys/resource.h>

namespace {

// What zlib itself makes of the bytes in one go.
std::string Compress(std::string_view bytes)
{
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              bytes.size(), 6);
    return packed.substr(0, size);
}

// The contents of each zlib stream in a file, which must hold complete level-6 streams and nothing else.
std::vector<std::string> InflateStreams(std::string_view file)
{
    std::vector<std::string> streams;
    while (!file.empty()) {
        EXPECT_EQ(ToHex(file.substr(0, 2)), "78 9C");
        std::string plain(1 << 20, '\0');
        uLongf size = plain.size();
        uLong taken = file.size();
        // On return taken is the number of bytes read, which is how the start of the next stream
        // is found. On failure the empty list ends the loop and fails the caller's comparison.
        if (uncompress2(reinterpret_cast<Bytef*>(plain.data()), &size,
                        reinterpret_cast<const Bytef*>(file.data()), &taken) != Z_OK)
            return {};
        streams.push_back(plain.substr(0, size));
        file.remove_prefix(taken);
    }
    return streams;
}

// Code that does not compress, so that the file is many buffers long.
void AppendNoise(CModuleImage& image, int size)
{
    std::minstd_rand random;
    while (size-- > 0)
        image.PutByte(random() >> 8);
}

// Makes the disk seem full once a file has reached a size.
class CFileSizeLimit {
public:
    explicit CFileSizeLimit(rlim_t size)
    {
        getrlimit(RLIMIT_FSIZE, &m_Previous);
        // Only the soft limit is lowered, since a process without privileges could not raise the
        // hard one again.
        const rlimit limit = {size, m_Previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~CFileSizeLimit()
    {
        // The limit goes first, so that no write can meet it with the earlier signal handler back
        // in place.
        setrlimit(RLIMIT_FSIZE, &m_Previous);
        std::signal(SIGXFSZ, m_pHandler);
    }

private:
    rlimit m_Previous{};
    // This initializer runs before the constructor's body, so the signal is ignored by the time
    // the limit drops. By default SIGXFSZ would end the process; ignored, it lets the write fail
    // with an error.
    void (*m_pHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class ObjectFile : public testing::Test {
protected:
    ObjectFile() { FillSample(m_Image); }

    bool Save(const char* path) const
    {
        return m_Image.SaveToFile(path, "Scout", 2, kSampleGuid) == Platform::EOutputResult::eDone;
    }

    // A refusal counts only if it leaves the image alone.
    static bool Refuses(const std::string& body)
    {
        CModuleImage image;
        // Gives the image something to lose, so that a partly read body would show.
        image.AddDataString("kept");
        const std::string before = BodyOf(image);
        CBytesReader stream(body);
        return !image.ReadBody(stream) && BodyOf(image) == before;
    }

    CScratchDirectory m_Directory{};
    CModuleImage m_Image{};
};

TEST_F(ObjectFile, IsAHeaderAndABodyCompressedAtLevelSix)
{
    // An empty name and a class id of 0 are left out of the header, while -1 is written like any
    // other id.
    const struct {
        const char* m_pName;
        int m_nClassId;
        const char* m_pHeader;
    } cases[] = {
        {"abc", 15, "FF A1 D0 39 03 61 62 63 0F 00 00 00"},
        {"abc", 0, "FF A1 D0 29 03 61 62 63"},
        {"", -1, "FF A1 D0 31 FF FF FF FF"},
        {"", 0, "FF A1 D0 21"},
    };
    for (const auto& [name, classId, start] : cases) {
        ASSERT_EQ(m_Image.SaveToFile("new/folder/a.oco", name, classId, kSampleGuid),
                  Platform::EOutputResult::eDone);
        const std::string file = ReadWholeFile("new/folder/a.oco");
        const std::string header = FromHex(start) + FromHex(kSampleGuidHex);
        EXPECT_EQ(InflateStreams(file), (std::vector{header, SampleBody()})) << start;
        EXPECT_EQ(ToHex(file), ToHex(Compress(header) + Compress(SampleBody())));
    }
}

TEST_F(ObjectFile, CarriesALargeImageThereAndBack)
{
    AppendNoise(m_Image, 100'000);
    // The last fixup is at 49,995, well inside the more than 100,000 bytes of code, so it is
    // within the limit that loading checks.
    for (int i = 0; i < 10'000; ++i)
        m_Image.AddImportFixup(i * 5, i);
    ASSERT_TRUE(Save("a.oco"));

    const std::vector<std::string> streams = InflateStreams(ReadWholeFile("a.oco"));
    ASSERT_EQ(streams.size(), 2u);
    EXPECT_TRUE(streams[1] == BodyOf(m_Image));

    CModuleImage loaded;
    ASSERT_TRUE(loaded.LoadFromFile("a.oco"));
    EXPECT_TRUE(BodyOf(loaded) == streams[1]);
}

TEST_F(ObjectFile, LoadsAnUncompressedBodyWithOrWithoutAHeader)
{
    for (const char* header : {"", "FF A1 D0 18 01 78 02 00 00 00"}) {
        WriteWholeFile("plain.oco", FromHex(header) + SampleBody());
        CModuleImage image;
        ASSERT_TRUE(image.LoadFromFile("plain.oco"));
        EXPECT_EQ(ToHex(BodyOf(image)), ToHex(SampleBody()));
    }
}

TEST_F(ObjectFile, LoadsNothingFromAMissingOrDamagedFile)
{
    ASSERT_TRUE(Save("a.oco"));
    const std::string file = ReadWholeFile("a.oco");
    std::string wrongChecksum = file;
    // The last byte of a zlib stream belongs to its checksum, so the data stays intact and only
    // the checksum can reveal this.
    wrongChecksum.back() ^= 1;
    // Damage may also make the data longer, so that the body ends far ahead of the checksum.
    std::string lateChecksum = Compress(SampleBody() + std::string(100'000, 'x'));
    lateChecksum.back() ^= 1;

    CModuleImage image;
    EXPECT_FALSE(image.LoadFromFile("missing.oco"));
    EXPECT_FALSE(image.LoadByGuid(kSampleGuid));
    for (const std::string& damaged : {wrongChecksum, lateChecksum}) {
        WriteWholeFile("a.oco", damaged);
        EXPECT_FALSE(image.LoadFromFile("a.oco"));
    }
    for (size_t size = 0; size < file.size(); ++size) {
        WriteWholeFile("a.oco", file.substr(0, size));
        EXPECT_FALSE(image.LoadFromFile("a.oco")) << size;
    }
    // One image took all the failed loads, so anything left by one of them would show here.
    EXPECT_EQ(BodyOf(image), BodyOf(CModuleImage()));
}

TEST_F(ObjectFile, ReportsAFileThatCannotBeCreatedAndLeavesWhatIsThere)
{
    WriteWholeFile("folder/file", "kept");
    EXPECT_FALSE(Save("folder"));
    EXPECT_FALSE(Save("folder/file/a.oco"));
    EXPECT_EQ(ReadWholeFile("folder/file"), "kept");
}

// A failed write leaves the earlier file as it was, or no file where there was none, and nothing beside it.
TEST_F(ObjectFile, LeavesNoPartialFileWhereverWritingFails)
{
    AppendNoise(m_Image, 100'000);
    ASSERT_TRUE(Save("a.oco"));
    const std::string earlier = ReadWholeFile("a.oco");
    const rlim_t size = earlier.size();
    const auto countFiles = [] { return std::distance(std::filesystem::directory_iterator("."), {}); };
    const auto files = countFiles();

    // The header fails, then the body, and then only what is written on closing.
    for (const rlim_t limit : {rlim_t{10}, size / 2, size - 1}) {
        // The temporary limit lasts to the end of the full expression: Save runs under it, and the
        // checks below run without it.
        const bool saved = (CFileSizeLimit(limit), Save("a.oco"));
        EXPECT_FALSE(saved) << limit;
        EXPECT_EQ(ReadWholeFile("a.oco"), earlier) << limit;
        EXPECT_EQ(countFiles(), files) << limit;

        const bool savedNew = (CFileSizeLimit(limit), Save("b.oco"));
        EXPECT_FALSE(savedNew) << limit;
        EXPECT_EQ(countFiles(), files) << limit;
    }
}

TEST_F(ObjectFile, ReportsAFullDeviceAndLeavesItThere)
{
    // Writes to this device fail for want of space; systems without it skip the test.
    if (!std::filesystem::is_character_file("/dev/full"))
        GTEST_SKIP();
    // Through a link, so that a fault here cannot cost the machine its device.
    std::filesystem::create_symlink("/dev/full", "full");
    EXPECT_FALSE(Save("full"));
    // The check follows the link, so it fails if saving has removed the link or put a regular file
    // in its place.
    EXPECT_TRUE(std::filesystem::is_character_file("full"));
}

TEST_F(ObjectFile, WritingABodyReportsAFailedStream)
{
    CBytesReader notAWriter("");
    EXPECT_FALSE(m_Image.WriteBody(notAWriter));
}

TEST_F(ObjectFile, RefusesABodyThatEndsEarly)
{
    const std::string body = SampleBody();
    for (size_t size = 0; size < body.size(); ++size)
        EXPECT_TRUE(Refuses(body.substr(0, size))) << size;
    // Shows that Refuses can also answer no, without which the loop would prove little.
    EXPECT_FALSE(Refuses(body));
}

TEST_F(ObjectFile, RefusesAnImpossibleCount)
{
    for (const int field :
         {eAtData, eAtRelocations, eAtImports, eAtStates, eAtFunctions, eAtHandlers, eAtCode}) {
        // 0x40000000 items of four bytes come to 0 in 32 bits, which a check on the wrapped
        // product would let through.
        for (const int32_t count : {-1, 1000, 0x4000000, 0x40000000, INT32_MAX})
            EXPECT_TRUE(Refuses(WithDword(SampleBody(), field, count))) << field << ' ' << count;
    }
}

TEST_F(ObjectFile, AcceptsEachValueUpToItsLimitAndNoFurther)
{
    // The limits match 11 bytes of code: an entry point may be 10 at most, and a four-byte field
    // may start no later than 7. For the magic and the version the good value is no upper limit,
    // as version 0x20000 is refused although it is below 0x30000.
    const struct {
        const char* m_pWhat;
        int m_nField;
        int32_t m_nLastGood;
        int32_t m_nBad;
    } cases[] = {
        {"magic", 0, 0x004F434F, 0x014F434F},
        {"version", eAtVersion, 0x30000, 0x20000},
        {"instance size", eAtInstanceSize, 0, -1},
        {"relocation", eAtRelocations + 4, 7, 8},
        {"relocated data offset", eAtCode + 4 + 1, 6, 7},
        {"import fixup", eAtImports + 4, 7, 8},
        {"state", eAtStates + 8, 10, 11},
        {"function", eAtFunctions + 24, 10, 11},
        {"record", eAtFunctions + 28, 6, 7},
        {"handler", eAtHandlers + 4, 10, 11},
    };
    for (const auto& [what, field, lastGood, bad] : cases) {
        EXPECT_FALSE(Refuses(WithDword(SampleBody(), field, lastGood))) << what;
        for (const int32_t value : {bad, -1, INT32_MIN})
            EXPECT_TRUE(Refuses(WithDword(SampleBody(), field, value))) << what << ' ' << value;
    }
}

TEST_F(ObjectFile, ACountOfZeroEmptiesItsArray)
{
    // Keeps the fixed fields before the data and follows them with seven zero counts. The image
    // still holds the sample, so each zero has to clear an array.
    const std::string empty = SampleBody().substr(0, eAtData) + std::string(7 * 4, '\0');
    CBytesReader stream(empty);
    ASSERT_TRUE(m_Image.ReadBody(stream));
    EXPECT_EQ(ToHex(BodyOf(m_Image)), ToHex(empty));
}

} // namespace

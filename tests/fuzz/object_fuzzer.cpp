#include "foundation/streams/stream_header.h"
#include "foundation/translation.h"
#include "fuzz/harness.h"
#include "machine/module_image.h"
#include "machine/sample_image.h"

#include <vector>

namespace {

constexpr int kMaxInstanceSize = 1 << 16;
constexpr int kNativeCount = 4096;

bool Load(CModuleImage& image, std::string_view file)
{
    WriteScratchFile("a.oco", file);
    return image.LoadFromFile("a.oco");
}

// The loader does not look into the commands' records, so their readers must.
void ShowCommands(const CModuleImage& image)
{
    if (image.GetInstanceSize() > kMaxInstanceSize)
        return;
    const std::vector<uint8_t> instance(image.GetInstanceSize());
    for (int command = -1; command <= image.GetFunctionTable().GetSize(); ++command) {
        image.GetCurrentButtonCaption(command, instance.data());
        image.GetCurrentButtonValue(command, instance.data());
        image.GetButtonDescription(command, 1);
        image.GetDefaultButtonCaption(command);
        image.GetDefaultButtonValue(command);
    }
    g_Translations.RemoveAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CModuleImage image;
    const bool loaded = Load(image, AsText(data, size));
    ReadFileHeaderName("a.oco", 6 << CStream::kLevelShift);
    if (!loaded) {
        Require(BodyOf(image) == BodyOf(CModuleImage()), "a refused file leaves the image as it was");
        return 0;
    }

    const std::string body = BodyOf(image);
    CBytesReader reader(body);
    CModuleImage copy;
    Require(copy.ReadBody(reader) && BodyOf(copy) == body, "an image survives being written and read");

    ShowCommands(image);
    // The code never runs, but a native without an address would not be linked.
    static const std::vector<void*> s_aNatives(kNativeCount, reinterpret_cast<void*>(0x1000));
    image.Relocate(s_aNatives);
    return 0;
}

// Hardly any change to compressed bytes gets past zlib. The loader also takes a bare body, so now and then a
// file is unpacked before it is changed.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed)
{
    if (CModuleImage image; seed % 8 == 0 && Load(image, AsText(data, size)))
        size = Deliver(BodyOf(image), data, maxSize);
    return LLVMFuzzerMutate(data, size, maxSize);
}

#include "builtins/library.h"
#include "frontend/compiler.h"
#include "fuzz/harness.h"
#include "model/signature.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr std::string_view kEarlierFile = "from an earlier compile";

struct COutcome {
    bool m_bSucceeded = false;
    std::string m_strMessages{};
};

// Warnings are off, since they quote texts that may look like anything.
COutcome Compile()
{
    char* text = nullptr;
    size_t length = 0;
    std::FILE* messages = open_memstream(&text, &length);
    CCompiler compiler(messages);
    compiler.SetWarnings(false);
    const bool succeeded = compiler.Compile("s.oc", "s.oco", GUID{}, true);
    std::fclose(messages);

    const COutcome outcome{succeeded, {text, length}};
    std::free(text);
    return outcome;
}

void CheckSuccess(const std::string& messages)
{
    Require(messages == "0 error(s), 0 warning(s)\n", "success prints just the result line");
    CModuleImage image;
    Require(image.LoadFromFile("s.oco"), "the object file loads");
    // The compiler's table knows every native but gives none an address, so each gets a stand-in.
    static const std::vector<void*> s_aNatives(g_NativeFunctions.GetSize(), reinterpret_cast<void*>(0x1000));
    Require(image.CanLinkImports(s_aNatives), "the object file calls only natives that exist");
}

void CheckFailure(const std::string& messages, bool hadFile)
{
    Require(messages.find(") : error C0") != messages.npos && messages.find('\n') == messages.size() - 1,
            "failure prints one error line");
    Require(hadFile ? ReadWholeFile("s.oco") == kEarlierFile : !std::filesystem::exists("s.oco"),
            "failure leaves the object file alone");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CreateBuiltinClasses();
    std::atexit(FreeBuiltinClasses);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view source = AsText(data, size);
    WriteScratchFile("s.oc", source);
    const bool hadFile = size % 2 != 0;
    if (hadFile)
        WriteScratchFile("s.oco", kEarlierFile);
    else
        std::filesystem::remove("s.oco");

    const auto [succeeded, messages] = Compile();
    if (succeeded)
        CheckSuccess(messages);
    else
        CheckFailure(messages, hadFile);

    // Building the library takes far longer than a compile, so it is kept unless a script may have added to
    // it.
    if (source.find("consts") != source.npos) {
        FreeBuiltinClasses();
        CreateBuiltinClasses();
    }
    return 0;
}

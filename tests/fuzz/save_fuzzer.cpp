// Loads damaged saves of script objects. An input is a byte and then an object stream into which objects were
// saved one after another. They are loaded in turn, and the bits of the byte, from the lowest, say which live
// on to the end; the others are destroyed at once, so that their modules may go before the next load.
//
// A damaged module would run damaged code, which proves nothing. So the only modules taken are those whose
// bodies are the bodies of the object files in the directory that ORVANC_FUZZ_MODULES names; `./dev fuzz`
// gives it the compiled scripts of the tests and the examples, and sows saves of them (save_sower.cpp). The
// leak checker hangs under an emulator, so the target counts the bytes that an input leaves allocated.

#include "fuzz/harness.h"
#include "machine/runtime/script_object.h"
#include "support/game/catalog.h"
#include "support/game/game.h"
#include "support/game/glue.h"
#include "support/object_streams.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <vector>

// The sanitizer's count, which not every compiler declares in a header.
extern "C" size_t __sanitizer_get_current_allocated_bytes();

namespace {

constexpr int kMaxObjects = 64;

// What a module's save holds before its body: the flags, the count and the GUID.
constexpr size_t kBodyOffset = 24;

// The bodies of the modules whose code may run, as a module writes them.
std::set<std::string> s_KnownBodies;

// Refuses a module that is not known, once it has loaded as usual.
class CKnownModule : public CScriptModule {
public:
    bool Load(CObjectStream& stream) override
    {
        if (!CScriptModule::Load(stream))
            return false;
        CBytesWriter saved;
        Save(saved);
        return s_KnownBodies.contains(saved.Finish().substr(kBodyOffset));
    }
};

// Another class that the stream can make. It holds a module, so one load may fail or be refused inside
// another.
class CHolder : public CSerializable {
public:
    static constexpr int32_t kClassId = 0x444C4F48; // "HOLD"

    int32_t GetClassId() const override { return kClassId; }

    bool Load(CObjectStream& stream) override
    {
        int32_t succeeds = 0;
        stream >> succeeds;
        ReadModuleRef(stream, m_pModule);
        return succeeds != 0;
    }

private:
    CRefPtr<CScriptModule> m_pModule{};
};

void LoadKnownModules()
{
    const char* directory = std::getenv("ORVANC_FUZZ_MODULES");
    Require(directory && *directory, "ORVANC_FUZZ_MODULES names a directory of object files");
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        CModuleImage image;
        if (entry.path().extension() == ".oco" && image.LoadFromFile(entry.path().c_str())) {
            CBytesWriter body;
            image.WriteBody(body);
            s_KnownBodies.insert(body.Finish());
        }
    }
    Require(!s_KnownBodies.empty(), "there are modules to run");
}

void LoadAll(uint8_t survivors, std::string_view save)
{
    CGame game;
    ConnectNatives(game);
    std::vector<std::unique_ptr<CScriptObject>> kept;
    {
        CBytesReader stream{std::string(save)};
        for (int i = 0; i < kMaxObjects; ++i) {
            std::unique_ptr<CScriptObject> object;
            if (!CScriptObject::Load(stream, object, i + 1)) {
                Require(!object && stream.IsFailed(), "a failed load gives no object and fails the stream");
                break;
            }
            if (!object)
                continue;
            Require(object->GetModule() && object->GetId() == i + 1, "a loaded object has its module and id");
            if (survivors >> i % 8 & 1)
                kept.push_back(std::move(object));
            else
                object->Destroy();
        }
    }
    for (const auto& object : kept)
        object->Destroy();
    kept.clear();
    Require(g_ModuleMap.GetCount() == 0, "a module goes with the stream and the last of its objects");
    const std::string audit = game.Audit();
    if (!audit.empty())
        std::fputs(audit.c_str(), stderr);
    Require(audit.empty(), "the scripts give back whatever they took");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Registered now, after every registration of the program, so that they come first.
    static const CClassRegistryEntry s_Module(
        CScriptModule::kClassId, []() -> CSerializable* { return new CKnownModule; },
        [](CSerializable* module) { static_cast<CScriptModule*>(module)->Release(); });
    static const CClassRegistryEntry s_Holder(CHolder::kClassId,
                                              []() -> CSerializable* { return new CHolder; });

    LoadKnownModules();
    // What is built once for the whole process is built before the first input is weighed.
    GetNativeCatalog();
    LoadAll(0, "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // A leak comes back when its input runs again; what the process keeps from some first time does not.
    const auto leftover = [&] {
        const size_t allocated = __sanitizer_get_current_allocated_bytes();
        LoadAll(data[0], AsText(data + 1, size - 1));
        return __sanitizer_get_current_allocated_bytes() - allocated;
    };
    if (leftover() != 0)
        Require(leftover() == 0, "an input leaves nothing allocated");
    return 0;
}

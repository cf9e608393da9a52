// Writes the first inputs of the fuzzer of saves (save_fuzzer.cpp), one for each object file that the
// stand-in game runs: into one stream go an object of that file after a few ticks, a null object, a fresh
// object of the same module, and an object of the next file.
//
//     save_sower DIRECTORY OBJECT-FILE...

#include "support/files.h"
#include "support/game/game.h"
#include "support/object_streams.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: save_sower DIRECTORY OBJECT-FILE...\n", stderr);
        return 2;
    }

    CGame game;
    std::vector<std::pair<std::filesystem::path, std::unique_ptr<CGameScript>>> scripts;
    for (int i = 2; i < argc; ++i) {
        if (auto script = game.Start(argv[i], i)) {
            script->SendCommand("Initialize");
            script->Tick(3);
            scripts.emplace_back(std::filesystem::path(argv[i]).stem(), std::move(script));
        }
    }

    for (size_t i = 0; i < scripts.size(); ++i) {
        CGameScript& script = *scripts[i].second;
        const auto fresh = CScriptObject::Create(&script.GetModule(), 0);
        CBytesWriter stream;
        for (CScriptObject* object : {&script.GetObject(), static_cast<CScriptObject*>(nullptr), fresh.get(),
                                      &scripts[(i + 1) % scripts.size()].second->GetObject()})
            CScriptObject::Save(stream, object);
        fresh->Destroy();
        WriteWholeFile(std::filesystem::path(argv[1]) / scripts[i].first.concat(".save"),
                       std::string(1, '\0') + stream.Finish());
    }
    std::printf("%zu saves\n", scripts.size());
    return 0;
}

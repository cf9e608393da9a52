#pragma once

#include "machine/sample_image.h"
#include "support/game/game.h"

#include <string>
#include <string_view>
#include <vector>

// A module of the unit kind that is assembled by hand, so that it owes nothing to the code generator.
class CHandMadeScript : public CModuleImage {
public:
    static constexpr int kUnitClass = 1;

    enum ENative {
        eDistance = 2,
        eSerializeInt = 8,
        eTraceInt = 11,
        eTraceText = 13,
        eChangedCommandValue = 14,
        eSerializeUnit = 170,
        eAddRefUnit = 171,
        eReleaseUnit = 172,
    };

    // Besides $State and $Loop it has one unit, which it releases and serializes.
    CHandMadeScript()
    {
        SetInstanceSize(12);
        SetFunctionCount(8);
        SetHandlerCount(8);
        Append("90");

        SetFunctionEntry(kReleaseRoutine, Enter(), 0);
        Append("FF 76 08"); // push dword [esi + 8]
        Call(eReleaseUnit);
        Leave();

        SetFunctionEntry(kSerializeRoutine, Enter(), 0);
        for (const int offset : {0, 4, 8}) {
            Append("8D 46"); // lea eax, [esi + offset]
            PutByte(offset);
            Append("50"); // push eax
            Call(offset < 8 ? eSerializeInt : eSerializeUnit);
        }
        Leave();
    }

    int Append(std::string_view hex) { return AppendCode(*this, hex); }

    // These keep ecx and esi for the caller, and point esi at the instance data.
    int Enter() { return Append("51 56 8B 74 24 0C"); }

    void Leave(int argumentCount = 0)
    {
        Append("5E 59 C2");
        PutWord(4 + 4 * argumentCount);
    }

    void Call(int nativeId) { AddImportFixup(Append("E8 00 00 00 00") + 1, nativeId); }

    void Push(int32_t value)
    {
        Append("68");
        PutDword(value);
    }

    void PushText(std::string_view text)
    {
        Push(AddDataString(text));
        AddDataRelocation(GetCodeSize() - 4);
    }
};

inline std::vector<std::string> TakeCallTexts(CGame& game)
{
    std::vector<std::string> texts;
    for (const CNativeCall& call : game.TakeCalls())
        texts.push_back(call.ToString());
    return texts;
}

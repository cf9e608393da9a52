#include "support/game/game.h"

#include "machine/runtime/hand_made_script.h"
#include "support/files.h"

#include <gtest/gtest.h>

// The tests of generated code are only as good as the stand-in game, so it must be seen to catch faults.

namespace {

using Texts = std::vector<std::string>;

constexpr int kOnHit = 0;
constexpr int kMove = 7;

class StandInGame : public testing::Test {
protected:
    std::unique_ptr<CGameScript> Start() { return m_Game.Start(m_Script, CHandMadeScript::kUnitClass, 5); }

    // Calls a member of the unit array class directly.
    int32_t CallArray(std::string_view name, const std::vector<int32_t>& arguments)
    {
        const auto& natives = GetNativeCatalog();
        // The name must be one from the array class, as the result of the search is dereferenced
        // at once.
        return m_Game.CallNative(*std::ranges::find_if(natives,
                                                       [&](const CNativeInfo& native) {
                                                           return native.m_Element == eValueObject &&
                                                                  native.m_strName == name;
                                                       }),
                                 arguments);
    }

    CGame m_Game{};
    CHandMadeScript m_Script{};
};

TEST_F(StandInGame, LoadsAFileAndRecordsAndAnswersNativeCalls)
{
    m_Script.SetFunctionEntry(kMove, m_Script.Enter(), 0);
    m_Script.PushText("go");
    m_Script.Call(CHandMadeScript::eTraceText);
    m_Script.Append("FF 76 F4"); // push dword [esi - 12]
    m_Script.Call(CHandMadeScript::eChangedCommandValue);
    // Arguments go on the stack last one first. Each push lowers esp by 4, so the unchanged offset
    // 1C reaches the third, the second and then the first argument.
    m_Script.Append("6A FF  FF 74 24 1C  FF 74 24 1C  FF 74 24 1C"); // push -1, and the three arguments
    m_Script.Call(CHandMadeScript::eDistance);
    m_Script.Leave(3);

    const CScratchDirectory directory;
    ASSERT_EQ(m_Script.SaveToFile("a.oco", "Scout", CHandMadeScript::kUnitClass, kSampleGuid),
              Platform::EOutputResult::eDone);
    EXPECT_FALSE(m_Game.Start("missing.oco"));
    const auto script = m_Game.Start("a.oco", 5);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->GetModule().GetGuid(), kSampleGuid);
    EXPECT_EQ(script->FindCommand("Move"), kMove);

    m_Game.SetResult("Distance", 99);
    EXPECT_EQ(script->SendCommand("Move", {1, 2, 3}), 99);
    EXPECT_EQ(script->SendCommand("Stop"), std::nullopt);
    EXPECT_EQ(TakeCallTexts(m_Game),
              (Texts{"Trace(\"go\")", "#5.ChangedCommandValue()", "Distance(1, 2, 3, -1)"}));
    EXPECT_EQ(m_Game.TakeTraces(), Texts{"go"});
    EXPECT_EQ(m_Game.Audit(), "");

    script->SendCommand("Move", {1});
    EXPECT_EQ(m_Game.Audit(), "the class has no Move with that many arguments\n");
}

TEST_F(StandInGame, NativesOverwriteTheScratchRegistersOnAnyStackAlignment)
{
    m_Script.SetHandlerEntry(kOnHit, m_Script.Enter());
    // Each round pushes 8 bytes and the call takes 4 of them back, so esp ends 4 lower. Four
    // rounds thus meet all four dword alignments modulo 16.
    for (int i = 0; i < 4; ++i) {
        m_Script.Append("31 C0 31 C9 31 D2  50 50"); // clear eax, ecx and edx; push two zeroes
        m_Script.Call(CHandMadeScript::eReleaseUnit);
    }
    m_Script.Append(
        "83 C4 04  89 44 24 08  89 4C 24 04  89 14 24"); // they replace three of the four left over
    // Each call takes one value off the stack, so the traces show edx, ecx and eax. A 0 would mean
    // that the natives had left a register alone.
    for (int i = 0; i < 3; ++i)
        m_Script.Call(CHandMadeScript::eTraceInt);
    m_Script.Leave();

    m_Game.SetNative("$Release", [](const CNativeCall&) {
        // With esp at a multiple of 16 before the call, the return address and the saved ebp take
        // 8 bytes, which leaves the frame address at 8 modulo 16.
        EXPECT_EQ(AddressOf(__builtin_frame_address(0)) % 16, 8u);
        return 0;
    });
    Start()->SendEvent("OnHit");
    const Texts traces = m_Game.TakeTraces();
    EXPECT_EQ(traces.size(), 3u);
    EXPECT_EQ(std::ranges::count(traces, "0"), 0);
    EXPECT_EQ(m_Game.Audit(), "");
}

TEST_F(StandInGame, NoticesWhatARoutineDoesNotGiveBack)
{
    // A routine gets one argument and has to drop it, so C2 04 00 is the proper return and C3
    // leaves esp 4 too low. The last code increments the dword at esp + 8, just above the
    // argument, which belongs to the caller.
    const std::pair<const char*, const char*> cases[] = {
        {"43 C2 04 00", "ebx"}, {"41 C2 04 00", "ecx"},
        {"46 C2 04 00", "esi"}, {"47 C2 04 00", "edi"},
        {"45 C2 04 00", "ebp"}, {"C3", "esp"},
        {"C2 40 00", "esp"},    {"FF 44 24 08 C2 04 00", "the caller's stack"},
    };
    for (const auto& [code, damaged] : cases) {
        CGame game;
        CHandMadeScript image;
        // One routine serves as handler, state, serializer and destructor, so that each way into
        // the code is checked. The calls below are made in the order of the names in expected.
        const int entry = image.Append(code);
        image.SetHandlerEntry(kOnHit, entry);
        image.SetStateEntry(0, entry);
        image.SetFunctionEntry(CModuleImage::kReleaseRoutine, entry, 0);
        image.SetFunctionEntry(CModuleImage::kSerializeRoutine, entry, 0);

        auto script = game.Start(image, CHandMadeScript::kUnitClass);
        script->SendEvent("OnHit");
        script->Tick();
        script->Save();
        script.reset();
        std::string expected;
        for (const char* routine : {"OnHit", "state 0", "$Serialize", "$Destructor"})
            expected += std::string(routine) + " changed " + damaged + '\n';
        EXPECT_EQ(game.Audit(), expected);
    }
}

TEST_F(StandInGame, NoticesReferencesOutOfBalance)
{
    m_Script.SetHandlerEntry(kOnHit, m_Script.Enter());
    m_Script.Push(8);
    m_Script.Call(CHandMadeScript::eAddRefUnit);
    m_Script.Push(9);
    m_Script.Call(CHandMadeScript::eReleaseUnit);
    m_Script.Leave();
    Start()->SendEvent("OnHit");
    // The bad release is reported when it happens, ahead of the references that are still held at
    // the audit.
    EXPECT_EQ(m_Game.Audit(), "released #9 without holding it\nreferences to #8 still held: 1\n");
}

TEST_F(StandInGame, ArraysOwnTheirObjects)
{
    int32_t array = 0;
    const auto elements = [&] {
        std::vector<int32_t> values(CallArray("GetSize", {array}));
        for (int i = 0; i < std::ssize(values); ++i)
            values[i] = CallArray("$GetAt", {array, i});
        return values;
    };
    EXPECT_EQ(CallArray("Exist", {array}), 0);
    // Create stores the array's handle through an address passed as a 32-bit number, so this needs
    // a 32-bit process.
    CallArray("Create", {int32_t(&array), 1});
    EXPECT_EQ(CallArray("Add", {array, 7}), 1);
    CallArray("InsertAt", {array, 1, 6});
    CallArray("SetAtGrow", {array, 4, 8});
    CallArray("SetAtGrow", {array, 2, 9});
    CallArray("RemoveAt", {array, 0});
    // The array is 6, 9, 0, 8 by now, and appending it to itself answers the old size, 4. Cut to 5
    // elements, it ends in the second 6.
    EXPECT_EQ(CallArray("Append", {array, array}), 4);
    CallArray("SetSize", {array, 5});
    CallArray("Copy", {array, array});
    EXPECT_EQ(elements(), (std::vector{6, 9, 0, 8, 6}));
    EXPECT_EQ(CallArray("$GetAt", {array, 5}), 0);
    // Unit 7 is not listed, because the 9 that replaced it released it.
    EXPECT_EQ(m_Game.Audit(), "references to #6 still held: 2\nreferences to #8 still held: 1\n"
                              "references to #9 still held: 1\narray @1 not deleted\n");

    CallArray("Delete", {int32_t(&array)});
    EXPECT_EQ(array, 0);
    CallArray("GetSize", {12});
    EXPECT_EQ(m_Game.Audit(), "12 is no array\n");
}

} // namespace

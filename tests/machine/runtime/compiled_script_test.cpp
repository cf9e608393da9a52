#include "machine/sample_image.h"
#include "support/compile.h"
#include "support/game/game.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

// The number after the state in a return is how many ticks to stay idle: with 1 Watch runs on
// every second tick, with 2 Hunt runs on every third. The script starts in Watch.
constexpr const char* kHunter = R"(
tank "Hunter"
{
    enum stance {
        "Calm" item 4 description "Waits",
        "Fierce" item 5 description "Hunts",
        multi: "Mixed"
    }
    unit target;
    unit seen[];
    int shots;

    state Watch;
    state Hunt;

    command Initialize() hidden
    {
        seen.Create(0);
        return 1;
    }

    command Attack(unit victim) button "Attack" description "Opens fire" item 9 priority 30 advanced
    {
        target = victim;
        state Hunt;
        return seen.GetSize();
    }

    command UserOneParam0(int value) button stance hotkey
    {
        stance = value;
        return 1;
    }

    event OnCannonFoundTarget(unit found)
    {
        return seen.Add(found);
    }

    state Watch
    {
        Trace("watching");
        return Watch, 1;
    }

    state Hunt
    {
        ++shots;
        Trace(shots * 100 + target.GetLocationX());
        if (shots < 3)
            return Hunt, 2;
        target = seen[1];
        return Watch, 0;
    }
}
)";

class CompiledScript : public testing::Test {
protected:
    CompiledScript()
    {
        // Each unit stands at its own number.
        m_Game.SetNative("GetLocationX", [](const CNativeCall& call) { return call.m_aArguments[0]; });
    }

    ~CompiledScript() override
    {
        // Runs after the test has dropped its scripts, so a reference or module they failed to
        // release shows here.
        EXPECT_EQ(m_Game.Audit(), "");
        EXPECT_EQ(g_ModuleMap.GetCount(), 0);
    }

    std::unique_ptr<CGameScript> CompileAndStart(const char* source)
    {
        const CCompiledSource compiled(source, kSampleGuid);
        EXPECT_EQ(compiled.GetMessages(), "");
        return m_Game.Start(compiled.GetObjectFile());
    }

    // What each of the next ticks traces, with "-" for nothing.
    Texts Tick(CGameScript& script, int count)
    {
        Texts ticks;
        while (count-- > 0) {
            script.Tick();
            const Texts traces = m_Game.TakeTraces();
            // Only the last trace of a tick is kept.
            ticks.push_back(traces.empty() ? "-" : traces.back());
        }
        return ticks;
    }

    std::vector<int> RefCounts() const
    {
        return {m_Game.GetRefCount(11), m_Game.GetRefCount(12), m_Game.GetRefCount(13)};
    }

    CGame m_Game{};
};

TEST_F(CompiledScript, RunsIsSavedAndGoesOnWhereItLeftOff)
{
    auto script = CompileAndStart(kHunter);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->SendCommand("Initialize"), 1);
    EXPECT_EQ(Tick(*script, 4), (Texts{"watching", "-", "watching", "-"}));

    EXPECT_EQ(script->SendEvent("OnCannonFoundTarget", {11}), 0);
    EXPECT_EQ(script->GetObject().CallHandler_0_1(3, 12), 1);
    EXPECT_EQ(script->SendEvent("OnHit"), std::nullopt);
    // Makes 11 the target until the next Attack replaces it by 13, so the one reference to 11 that
    // remains is the one in seen.
    EXPECT_EQ(script->GetObject().CallFunction1(script->FindCommand("Attack"), 11), 2);
    EXPECT_EQ(script->SendCommand("Attack", {13}), 2);
    script->SendCommand("UserOneParam0", {1});
    // The first shot at unit 13 traces 1 * 100 + 13, and Hunt then waits two ticks, one of which
    // passes here.
    EXPECT_EQ(Tick(*script, 2), (Texts{"113", "-"}));
    EXPECT_EQ(RefCounts(), (std::vector{1, 1, 1}));

    auto restored = m_Game.Restore(script->Save(), 2);
    ASSERT_TRUE(restored);
    EXPECT_EQ(RefCounts(), (std::vector{2, 2, 2}));
    // One idle tick is left. The second and third shots give 213 and 313; the third also makes
    // seen[1], unit 12, the target and goes back to Watch without a wait.
    const Texts future = {"-", "213", "-", "-", "313", "watching", "-"};
    EXPECT_EQ(Tick(*script, 7), future);
    script.reset();

    // The module outlasts the script that was started first, because the restored one still uses
    // it.
    EXPECT_EQ(GetScriptModule(kSampleGuid), &restored->GetModule());
    EXPECT_EQ(Tick(*restored, 7), future);
    // Unit 11 is held by seen, 12 by seen and as the target, and 13 no longer, since the target
    // changed.
    EXPECT_EQ(RefCounts(), (std::vector{1, 2, 0}));
    EXPECT_EQ(restored->GetModule().GetButtonIndex(restored->FindCommand("UserOneParam0"),
                                                   restored->GetObject().GetInstanceData()),
              1);
}

TEST_F(CompiledScript, ShowsItsButtons)
{
    const auto script = CompileAndStart(kHunter);
    ASSERT_TRUE(script);
    const CScriptModule& module = script->GetModule();
    const int32_t* instance = script->GetObject().GetInstanceData();

    const int attack = script->FindCommand("Attack");
    EXPECT_STREQ(module.GetCurrentButtonCaption(attack, instance), "Attack");
    EXPECT_STREQ(module.GetDefaultButtonDescription(attack), "Opens fire");
    EXPECT_EQ(module.GetButtonValue(attack, 0), 9);
    EXPECT_EQ(module.GetCommandPriority(attack), 30);
    EXPECT_TRUE(module.IsCommandAdvanced(attack));
    EXPECT_EQ(module.GetCommandOptions(script->FindCommand("Initialize")), 2);
    // The script defines no Stop, so there is no button to point to.
    EXPECT_EQ(module.GetButtonIndex(script->FindCommand("Stop"), instance), -1);

    const int stance = script->FindCommand("UserOneParam0");
    EXPECT_STREQ(module.GetCurrentButtonCaption(stance, instance), "Calm");
    script->SendCommand("UserOneParam0", {1});
    EXPECT_STREQ(module.GetCurrentButtonDescription(stance, instance), "Hunts");
    EXPECT_EQ(module.GetCurrentButtonValue(stance, instance), 5);
    // The value 2 belongs to the multi entry, which serves only as the default, so no current
    // button matches.
    script->SendCommand("UserOneParam0", {2});
    EXPECT_STREQ(module.GetCurrentButtonCaption(stance, instance), "???");
    EXPECT_STREQ(module.GetDefaultButtonCaption(stance), "Mixed");
}

TEST_F(CompiledScript, TicksIdlyWithoutStates)
{
    const auto script = CompileAndStart(R"(unit "Idle" { event OnHit() { Trace("hit"); return 1; } })");
    ASSERT_TRUE(script);
    // There is no state code to run, and the ticks must simply pass.
    EXPECT_EQ(Tick(*script, 2), (Texts{"-", "-"}));
}

} // namespace

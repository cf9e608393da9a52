/*
 * Compiles the example scripts and, on 32-bit x86, also plays three of them step by step and
 * compares the calls they make with those expected.
 */
#include "support/compile.h"
#include "support/files.h"

#ifdef __i386__
#include "support/game/play.h"
#endif

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The examples name what they include from the project's root, so the scratch directory imitates that.
class Examples : public testing::Test {
protected:
    // Members are built before this body runs, so the scratch directory already exists when the
    // link is made.
    Examples() { fs::create_directory_symlink(ORVANC_ROOT_FOLDER "/examples", "examples"); }

    CScratchDirectory m_Directory{};
};

TEST_F(Examples, AllCompile)
{
    int count = 0;
    // Subfolders are not entered.
    for (const fs::directory_entry& entry : fs::directory_iterator("examples")) {
        if (entry.path().extension() == ".oc") {
            EXPECT_EQ(CompileFile(entry.path(), "example.oco").m_strMessages, "");
            ++count;
        }
    }
    // Without this, an empty folder or a changed extension would let the test pass with nothing
    // compiled.
    EXPECT_GT(count, 0);
}

#ifdef __i386__

using Lines = std::vector<std::string>;

// The calls that an example makes in the course of the steps, without those that only ask something.
Lines PlayExample(const std::string& name, const Lines& steps)
{
    EXPECT_EQ(CompileFile("examples/" + name, "example.oco").m_strMessages, "");
    CPlayResult result = Play("example.oco", steps);
    EXPECT_EQ(result.m_strFaults, "");
    // The name starts after the first dot, as in "#1.IsLive()". Without a dot, find gives npos,
    // and adding 1 wraps it to 0, so a plain "Distance(...)" is matched from its start.
    std::erase_if(result.m_aLog, [](const std::string& call) {
        const std::string native = call.substr(call.find('.') + 1);
        return native.starts_with("Get") || native.starts_with("Is") || native.starts_with("Find") ||
               native.starts_with("Distance");
    });
    return result.m_aLog;
}

// The last move goes to 5 although GetLocationX has answered 9 since before the hit, so the post
// has to be remembered from earlier. The count for unit 7 must also fall from 1 back to 0.
TEST_F(Examples, TheSentryChasesFiresAndReturnsToItsPost)
{
    // clang-format off
    const Lines steps = {
        "answer GetLocationX 5", "command Initialize", "command SetMovementMode 1", "tick -> 40",
        "answer GetAttacker 7", "answer IsLive 1", "answer GetLocationX 9", "event OnHit", "tick 41 -> 10",
        "answer IsTargetInCannonRange 5", "reload", "tick 11 -> 10", "references 7 -> 1",
        "answer DistanceTo 12", "answer IsTargetInCannonRange 0", "tick 11 -> 20", "references 7 -> 0",
    };
    // clang-format on
    const Lines calls = {"#1.ChangedCommandValue()", "#1.CallMoveToPoint(9, 0, 0)",
                         "#1.CannonFireToTarget(#7, -1, 0)", "#1.StopCannonFire()",
                         "#1.CallMoveToPoint(5, 0, 0)"};
    EXPECT_EQ(PlayExample("sentry.oc", steps), calls);
}

TEST_F(Examples, TheAmbushIsWonOnceAllWavesAreDead)
{
    Lines steps = {"answer GetPlayer 20", "answer CreateUnit 7", "answer IsLive 1",
                   "command Initialize",  "tick 4000",           "references 7 -> 12"};
    // While IsLive answers 1, the log must end with a unit being added, not with the end of the
    // mission.
    EXPECT_EQ(PlayExample("ambush.oc", steps).back(), "@1.Add(#7)");

    // PlayExample starts the script afresh, so the earlier steps have to be played again before
    // the units die.
    steps.insert(steps.end(), {"answer IsLive 0", "tick 101"});
    EXPECT_EQ(PlayExample("ambush.oc", steps).back(), "#1.EndMission(1)");
}

// Mission 0 ends first with 0, which sets state 2 and enables nothing, then with 1, which sets
// state 1 and enables mission 1. Mission 2 ending with 1 brings the victory, even though mission 1
// has not ended here.
TEST_F(Examples, TheFrontierUnlocksItsMissionsInTurn)
{
    const Lines steps = {"event EndMission 0 0", "event EndMission 0 1", "event EndMission 2 1"};
    const Lines calls = {"SetMissionState(0, 2)", "SetMissionState(0, 1)", "EnableMission(1, 1)",
                         "SetMissionState(2, 1)", "EndGame(\"victory\")"};
    EXPECT_EQ(PlayExample("frontier.oc", steps), calls);
}

#endif

} // namespace

#pragma once

#include "support/game/game_script.h"
#include "support/game/native_call.h"
#include "support/game/world.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

// Stands in for the game: it links and runs object files, answers their native calls and records them, and
// notes whatever a script does that would harm the real one. There is one game at a time, and it must outlive
// its scripts.
//
//     CGame game;
//     game.SetResult("GetLocationX", 12);
//     auto script = game.Start("scout.oco");
//     script->SendCommand("Move", {3, 4, 0});
//     script->Tick();
//     script.reset();
//     EXPECT_EQ(game.TakeTraces(), expected);
//     EXPECT_EQ(game.Audit(), "");
//
// Reference counts, arrays and the serializers work (see CWorld); every other native gives 0 or an empty
// text.
class CGame {
public:
    using Native = std::function<int32_t(const CNativeCall& call)>;

    CGame() = default;
    CGame(const CGame&) = delete;
    CGame& operator=(const CGame&) = delete;

    // Each makes a script for the object with the given id, and gives null when the input is refused.
    std::unique_ptr<CGameScript> Start(const std::string& objectFile, int32_t id = 1);
    std::unique_ptr<CGameScript> Start(const CModuleImage& image, int classId, int32_t id = 1);
    std::unique_ptr<CGameScript> Restore(const CSavedScript& saved, int32_t id = 1);

    // These hold for every native of that name. An object is any number but 0, which is null.
    void SetNative(const std::string& name, Native native);
    void SetResult(const std::string& name, int32_t result);

    // Each gives what has happened since it was last asked. The traces are the arguments of Trace and TraceD.
    std::vector<CNativeCall> TakeCalls() { return std::exchange(m_aCalls, {}); }
    std::vector<std::string> TakeTraces() { return std::exchange(m_aTraces, {}); }

    // How many references to an object the scripts hold.
    int GetRefCount(int32_t object) const { return m_World.GetRefCount(object); }

    // A line for each fault so far, such as a register or the stack left changed, or a reference released
    // that was never taken; empty when all is well.
    const std::string& GetFaults() const { return m_strFaults; }
    // The faults, and a line for each reference and array still held. Ask once the scripts are gone.
    std::string Audit() const { return m_strFaults + m_World.DescribeLeaks(); }
    void ReportFault(const std::string& fault) { m_strFaults += fault + '\n'; }

    // Called by the entry points in g_NativeFunctions.
    int32_t CallNative(const CNativeInfo& native, std::span<const int32_t> arguments);

private:
    std::unique_ptr<CGameScript> Start(const CModuleImage& image, const GUID& guid, int classId, int32_t id);

    std::string m_strFaults{};
    CWorld m_World{[this](const std::string& fault) { ReportFault(fault); }};
    std::map<std::string, Native> m_Natives{};
    std::vector<CNativeCall> m_aCalls{};
    std::vector<std::string> m_aTraces{};
};

#pragma once

#include "machine/runtime/script_object.h"
#include "support/game/catalog.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CGame;

struct CSavedScript {
    int m_nClassId = 0;
    std::string m_strBytes{}; // what CScriptObject::Save wrote
};

// A script object in the stand-in game. Its routines are called under watch: one that does not give back the
// stack and the saved registers as they were is reported to the game as a fault.
class CGameScript {
public:
    using Arguments = std::vector<int32_t>;

    CGameScript(CGame& game, std::unique_ptr<CScriptObject> object, int classId);
    // Runs the routine that releases the members.
    ~CGameScript();

    void Tick(int count = 1);

    // These give the routine's result, or nothing when the script has no such routine. It is a fault to send
    // what the class kind does not declare with that number of arguments.
    std::optional<int32_t> SendEvent(std::string_view name, const Arguments& arguments = {});
    std::optional<int32_t> SendCommand(std::string_view name, const Arguments& arguments = {});

    CSavedScript Save();

    // The index that the module's button readers take; -1 when the class kind has no such command.
    int FindCommand(std::string_view name) const;
    const CClassInfo& GetClassInfo() const;

    // The object has the state, the wait counter, the loop budget and the instance data.
    CScriptObject& GetObject() const { return *m_pObject; }
    CScriptModule& GetModule() const { return *m_pModule; }

private:
    using GetRoutine = ScriptHandlerFn (CScriptModule::*)(int) const;

    std::optional<int32_t> Send(const std::vector<CRoutineInfo>& routines, GetRoutine getRoutine,
                                std::string_view name, const Arguments& arguments);

    CGame& m_Game;
    std::unique_ptr<CScriptObject> m_pObject{};
    CRefPtr<CScriptModule> m_pModule{};
    int m_nClassId = 0;
};

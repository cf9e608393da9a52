/*
 * Runs one script object and watches the routines that it calls. Commands and events go from Send
 * straight to CallWatched, because Send looks up the routine itself. States and the release and
 * serialize routines are called from within CScriptObject, so Tick, Save and the destructor first
 * put a CDetour in the module's table, which leads that call through CallWatched as well. Each
 * detour lasts for the one operation that it watches.
 */
#include "support/game/game_script.h"

#include "support/game/game.h"
#include "support/game/glue.h"
#include "support/object_streams.h"

#include <algorithm>
#include <functional>

namespace {

// CScriptObject calls states and the two class routines itself. To watch such a call, this takes the
// routine's place in the module's table for as long as it lives, and passes the call on.
class CDetour {
public:
    using SetEntry = std::function<void(uint32_t routine)>;

    CDetour(CGame& game, std::string name, uint32_t routine, SetEntry setEntry)
        : m_Game(game), m_strName(std::move(name)), m_nRoutine(routine), m_SetEntry(std::move(setEntry))
    {
        // A routine of 0 means that there is none, and its entry is left at 0 so that it still
        // reads as missing.
        if (m_nRoutine != 0)
            m_SetEntry(reinterpret_cast<uint32_t>(Enter));
        s_pLatest = this;
    }

    CDetour(CGame& game, CScriptModule& module, std::string name, int function)
        : CDetour(game, std::move(name), module.GetFunction(function),
                  [&module, function](uint32_t routine) { module.SetFunctionEntry(function, routine, 0); })
    {
    }

    ~CDetour() { PutBack(); }

private:
    // Runs from Enter and again from the destructor; the second time it just writes the same
    // address once more.
    void PutBack()
    {
        if (m_nRoutine != 0)
            m_SetEntry(m_nRoutine);
    }

    [[gnu::stdcall]] static int32_t Enter(int32_t* instance)
    {
        CDetour& detour = *s_pLatest;
        // The table has the real routine back before it runs, so a further call through this entry
        // goes straight to it.
        detour.PutBack();
        return CallWatched(detour.m_Game, detour.m_strName, detour.m_nRoutine, instance, {});
    }

    // Enter is given nothing but the instance pointer, so this is how it finds its detour.
    static inline CDetour* s_pLatest = nullptr;

    CGame& m_Game;
    std::string m_strName{};
    uint32_t m_nRoutine = 0;
    SetEntry m_SetEntry{};
};

} // namespace

// The module is taken from m_pObject, since the parameter is null once moved from. This needs
// m_pObject to be declared before m_pModule.
CGameScript::CGameScript(CGame& game, std::unique_ptr<CScriptObject> object, int classId)
    : m_Game(game), m_pObject(std::move(object)), m_pModule(m_pObject->GetModule()), m_nClassId(classId)
{
}

CGameScript::~CGameScript()
{
    const CDetour detour(m_Game, *m_pModule, "$Destructor", CModuleImage::kReleaseRoutine);
    m_pObject->Destroy();
}

void CGameScript::Tick(int count)
{
    for (int i = 0; i < count; ++i) {
        // Read anew for each tick, as the state may change. If a tick goes from state 2 to state
        // 3, this detour still puts back the entry of state 2.
        const int state = m_pObject->GetState();
        const CDetour detour(m_Game, "state " + std::to_string(state), m_pModule->GetState(state),
                             [&](uint32_t routine) { m_pModule->SetStateEntry(state, routine); });
        m_pObject->Tick();
    }
}

std::optional<int32_t> CGameScript::SendEvent(std::string_view name, const Arguments& arguments)
{
    return Send(GetClassInfo().m_aEvents, &CScriptModule::GetHandler, name, arguments);
}

std::optional<int32_t> CGameScript::SendCommand(std::string_view name, const Arguments& arguments)
{
    return Send(GetClassInfo().m_aCommands, &CScriptModule::GetFunction, name, arguments);
}

std::optional<int32_t> CGameScript::Send(const std::vector<CRoutineInfo>& routines, GetRoutine getRoutine,
                                         std::string_view name, const Arguments& arguments)
{
    // The name and the number of arguments must both match. The position in the list is also the
    // routine's index in the module's table, where an entry of 0 gives no result and no fault.
    const auto found = std::ranges::find_if(routines, [&](const CRoutineInfo& routine) {
        return routine.m_strName == name && routine.m_nArgumentCount == std::ssize(arguments);
    });
    if (found == routines.end())
        m_Game.ReportFault("the class has no " + std::string(name) + " with that many arguments");
    else if (const uint32_t routine = (GetModule().*getRoutine)(found - routines.begin()))
        return CallWatched(m_Game, name, routine, m_pObject->GetInstanceData(), arguments);
    return std::nullopt;
}

CSavedScript CGameScript::Save()
{
    const CDetour detour(m_Game, *m_pModule, "$Serialize", CModuleImage::kSerializeRoutine);
    CBytesWriter stream;
    if (!CScriptObject::Save(stream, m_pObject.get()))
        m_Game.ReportFault("the script could not be saved");
    return {m_nClassId, stream.Finish()};
}

int CGameScript::FindCommand(std::string_view name) const
{
    const std::vector<CRoutineInfo>& commands = GetClassInfo().m_aCommands;
    // Unlike Send, this compares the name alone, so the first of several commands with one name is
    // taken.
    const auto found = std::ranges::find(commands, name, &CRoutineInfo::m_strName);
    return found != commands.end() ? found - commands.begin() : -1;
}

const CClassInfo& CGameScript::GetClassInfo() const
{
    return *FindClassInfo(m_nClassId);
}

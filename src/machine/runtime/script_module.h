#pragma once

#include "foundation/guid.h"
#include "foundation/hash_map.h"
#include "foundation/ref_ptr.h"
#include "machine/module_image.h"
#include "platform/executable_memory.h"

#include <cstdint>

class CObjectStream;

// The words with which the instance data of every script begins.
enum EImplicitMember { eMemberState, eMemberLoop, eImplicitMemberCount };
constexpr int kMinInstanceSize = eImplicitMemberCount * sizeof(int32_t);

// A module image made ready to run: linked against the game, relocated, and shared under its GUID by the
// script objects of its class.
class CScriptModule : public CModuleImage {
public:
    static constexpr int32_t kClassId = 0x004F434F; // "OCO"

    CScriptModule() = default;
    ~CScriptModule() override;
    CScriptModule(const CScriptModule&) = delete;
    CScriptModule& operator=(const CScriptModule&) = delete;

    // These return the new count.
    int AddRef() { return ++m_nRefCount; }
    int Release();
    int GetRefCount() const { return m_nRefCount; }

    // Makes this module a runnable copy of an unrelocated image, and the one that the GUID names from now on.
    // An image that calls a native that is unknown or has no address, or whose objects have no room for
    // $State and $Loop, is refused, and so is a second install: objects may already run on the first.
    bool Install(const CModuleImage& image, const GUID& guid);
    bool LoadByGuid(const GUID& guid);
    const GUID& GetGuid() const { return m_Guid; }

    // The address of a routine; 0 for an empty entry, and for an index outside the table.
    ScriptHandlerFn GetFunction(int index) const;
    ScriptHandlerFn GetHandler(int event) const;
    ScriptStateFn GetState(int number) const;

    int32_t GetClassId() const override { return kClassId; }
    bool Load(CObjectStream& stream) override;
    bool Save(CObjectStream& stream) override;

private:
    const void* GetCodeBase() const override { return m_Executable.GetData(); }
    bool PublishCode();
    void Register();
    void Unregister();

    int32_t m_nRefCount = 1;
    bool m_bInstalled = false;
    GUID m_Guid{};
    // The modules of the same GUID that were installed before and after this one and still live. The GUID
    // names the newest of them.
    CScriptModule* m_pOlder = nullptr;
    CScriptModule* m_pNewer = nullptr;
    CModuleImage m_Unrelocated{}; // what is saved, since it holds no address of this process
    Platform::CExecutableMemory m_Executable{};
};

// The installed modules: for each GUID the newest that lives. The map holds no references: a module takes
// itself out when it dies, and leaves the GUID to the newest of the others.
extern CGuidMap g_ModuleMap;

// The module of a GUID, or null when there is none.
CRefPtr<CScriptModule> GetScriptModule(const GUID& guid);

ImportTable GetNativeFunctionTable();

// A stream carries each module once. A reading stream holds a reference to each module that it has read until
// it closes, so its objects may be loaded and freed in any order.
CObjectStream& ReadModuleRef(CObjectStream& stream, CRefPtr<CScriptModule>& module);
CObjectStream& WriteModuleRef(CObjectStream& stream, const CRefPtr<CScriptModule>& module);

#include "machine/runtime/script_module.h"

#include "foundation/streams/class_registry.h"
#include "foundation/streams/object_stream.h"
#include "model/signature.h"

#include <algorithm>

constinit CGuidMap g_ModuleMap;

namespace {

// Modules are shared: the reference that a new one comes with is the stream's, and each ReadModuleRef takes
// its own.
const CClassRegistryEntry s_Registration(
    CScriptModule::kClassId, []() -> CSerializable* { return new CScriptModule; },
    [](CSerializable* module) { static_cast<CScriptModule*>(module)->Release(); });

} // namespace

CScriptModule::~CScriptModule()
{
    Unregister();
}

int CScriptModule::Release()
{
    if (--m_nRefCount != 0)
        return m_nRefCount;
    delete this;
    return 0;
}

void CScriptModule::Register()
{
    CScriptModule*& newest = g_ModuleMap[m_Guid];
    m_pOlder = newest;
    if (m_pOlder)
        m_pOlder->m_pNewer = this;
    newest = this;
}

void CScriptModule::Unregister()
{
    if (!m_bInstalled)
        return;
    if (m_pNewer)
        m_pNewer->m_pOlder = m_pOlder;
    else if (m_pOlder)
        g_ModuleMap.SetAt(m_Guid, m_pOlder);
    else
        g_ModuleMap.RemoveKey(m_Guid);
    if (m_pOlder)
        m_pOlder->m_pNewer = m_pNewer;
}

bool CScriptModule::Install(const CModuleImage& image, const GUID& guid)
{
    const ImportTable natives = GetNativeFunctionTable();
    if (m_bInstalled || image.GetInstanceSize() < kMinInstanceSize || !image.CanLinkImports(natives))
        return false;

    m_Unrelocated.CopyFrom(image);
    CopyFrom(image);
    m_Executable = Platform::CExecutableMemory(GetCodeSize());
    Relocate(natives);
    if (!PublishCode()) {
        CopyFrom(CModuleImage());
        return false;
    }
    m_Guid = guid;
    m_bInstalled = true;
    Register();
    return true;
}

bool CScriptModule::PublishCode()
{
    if (m_Code.IsEmpty())
        return true;
    if (!m_Executable.GetData())
        return false;
    std::ranges::copy(m_Code, m_Executable.GetData());
    return m_Executable.MakeExecutable();
}

bool CScriptModule::LoadByGuid(const GUID& guid)
{
    CModuleImage image;
    return image.LoadByGuid(guid) && Install(image, guid);
}

ScriptHandlerFn CScriptModule::GetFunction(int index) const
{
    return GetFunctionTable().GetAtOrEmpty(index).m_nCode;
}

ScriptHandlerFn CScriptModule::GetHandler(int event) const
{
    return GetHandlerTable().GetAtOrEmpty(event);
}

ScriptStateFn CScriptModule::GetState(int number) const
{
    return GetStateTable().GetAtOrEmpty(number);
}

bool CScriptModule::Load(CObjectStream& stream)
{
    // The stored count is that of the process that saved, and says nothing about this one.
    int32_t storedRefCount = 0;
    GUID guid;
    CModuleImage image;
    CFlagObject::Load(stream);
    ReadGuid(stream >> storedRefCount, guid);
    return image.ReadBody(stream) && Install(image, guid);
}

bool CScriptModule::Save(CObjectStream& stream)
{
    CFlagObject::Save(stream);
    WriteGuid(stream << m_nRefCount, m_Guid);
    return m_Unrelocated.WriteBody(stream);
}

CRefPtr<CScriptModule> GetScriptModule(const GUID& guid)
{
    if (CScriptModule* installed = nullptr; g_ModuleMap.Lookup(guid, installed))
        return installed;
    auto module = MakeRef<CScriptModule>();
    return module->LoadByGuid(guid) ? module : nullptr;
}

ImportTable GetNativeFunctionTable()
{
    return {g_NativeFunctions.begin(), g_NativeFunctions.end()};
}

CObjectStream& ReadModuleRef(CObjectStream& stream, CRefPtr<CScriptModule>& module)
{
    // What was held goes only afterwards, since the stream may be about to name that very module.
    CSerializable* object = nullptr;
    stream.ReadObjectRef(&object, CScriptModule::kClassId);
    module.Assign(static_cast<CScriptModule*>(object));
    return stream;
}

CObjectStream& WriteModuleRef(CObjectStream& stream, const CRefPtr<CScriptModule>& module)
{
    return stream.WriteObjectRef(module.Get());
}

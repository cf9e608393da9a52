/*
 * Starts or restores script objects and answers the native calls they make. Each way in connects
 * the natives to this game before it creates or loads the object, and gives null on failure. Calls
 * then arrive at one place, which records them, notes traces and picks the answer: a handler set
 * by the test, or else a default.
 */
#include "support/game/game.h"

#include "foundation/streams/file_stream.h"
#include "support/game/glue.h"
#include "support/object_streams.h"

std::unique_ptr<CGameScript> CGame::Start(const std::string& objectFile, int32_t id)
{
    CModuleImage image;
    if (!image.LoadFromFile(objectFile.c_str()))
        return nullptr;

    GUID guid;
    CStr name;
    int32_t classId = 0;
    // The guid and class id come from the file's header, read through a second stream once the
    // image has loaded.
    CFileStream(objectFile.c_str(), CStream::eModeRead | CStream::eModeNoHeader | CStream::eModeLevelMask)
        .ReadHeader(&guid, &name, &classId);
    return Start(image, guid, classId, id);
}

std::unique_ptr<CGameScript> CGame::Start(const CModuleImage& image, int classId, int32_t id)
{
    return Start(image, GUID(), classId, id);
}

std::unique_ptr<CGameScript> CGame::Start(const CModuleImage& image, const GUID& guid, int classId,
                                          int32_t id)
{
    // A compile in this process leaves the table of natives empty again, so it is filled for each module.
    ConnectNatives(*this);
    const auto module = MakeRef<CScriptModule>();
    // An unknown class id is refused before the module is installed.
    if (!FindClassInfo(classId) || !module->Install(image, guid))
        return nullptr;
    return std::make_unique<CGameScript>(*this, CScriptObject::Create(module.Get(), id), classId);
}

std::unique_ptr<CGameScript> CGame::Restore(const CSavedScript& saved, int32_t id)
{
    ConnectNatives(*this);
    CBytesReader stream(saved.m_strBytes);
    std::unique_ptr<CScriptObject> object;
    if (!CScriptObject::Load(stream, object, id) || !object)
        return nullptr;
    // The class id is taken from the saved record, not from the stream.
    return std::make_unique<CGameScript>(*this, std::move(object), saved.m_nClassId);
}

void CGame::SetNative(const std::string& name, Native native)
{
    m_Natives[name] = std::move(native);
}

void CGame::SetResult(const std::string& name, int32_t result)
{
    SetNative(name, [result](const CNativeCall&) { return result; });
}

// The arguments must match the catalog's list for this native, position by position, since that
// list decides which of them are read as text pointers.
int32_t CGame::CallNative(const CNativeInfo& native, std::span<const int32_t> arguments)
{
    CNativeCall call{.m_pNative = &native, .m_aArguments{arguments.begin(), arguments.end()}};
    // Only texts are collected, so an index into m_aTexts counts texts, not arguments: for an
    // integer followed by a text, the text is at 0. A null pointer becomes an empty text.
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (native.m_aArguments[i] == eValueText)
            call.m_aTexts.emplace_back(arguments[i] != 0 ? reinterpret_cast<const char*>(arguments[i]) : "");
    }
    // Recorded before the answer is worked out, so a call stays on the list whatever its handler
    // does.
    m_aCalls.push_back(call);
    // Without a text, the first argument is logged as a number, so a trace needs at least one
    // argument.
    if (native.m_strName == "Trace" || native.m_strName == "TraceD")
        m_aTraces.push_back(call.m_aTexts.empty() ? std::to_string(arguments[0]) : call.m_aTexts[0]);

    if (const auto custom = m_Natives.find(native.m_strName); custom != m_Natives.end())
        return custom->second(call);
    // A native that returns text gives a pointer to an empty string, not null, and does not reach
    // the world.
    return native.m_Result == eValueText ? reinterpret_cast<int32_t>("") : m_World.Call(call);
}

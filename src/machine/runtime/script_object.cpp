#include "machine/runtime/script_object.h"

#include "builtins/serialize_stream.h"
#include "foundation/allocation.h"
#include "foundation/streams/object_stream.h"

#include <algorithm>
#include <cstddef>
#include <new>

namespace {

// A stream that a load has left half way must deliver nothing more: it may remember a module that is gone.
bool Refuse(CObjectStream& stream)
{
    if (stream.IsGood())
        stream.SetState(CStream::eStateBadOperation);
    return false;
}

} // namespace

std::unique_ptr<CScriptObject> CScriptObject::Allocate(int instanceSize)
{
    static_assert(sizeof(CScriptObject) == 12 && offsetof(CScriptObject, m_nId) == 0,
                  "Generated code reads the id 12 bytes before the instance data.");

    // Blocks start as zero bytes, which is how the members start too.
    void* block = AllocateBlock(sizeof(CScriptObject) + std::max(instanceSize, kMinInstanceSize));
    std::unique_ptr<CScriptObject> object(new (block) CScriptObject);
    object->SetLoopBudget(kDefaultLoopBudget);
    return object;
}

void CScriptObject::operator delete(void* block)
{
    FreeBlock(block);
}

std::unique_ptr<CScriptObject> CScriptObject::Create(CScriptModule* module, int32_t id)
{
    if (!module)
        return nullptr;
    auto object = Allocate(module->GetInstanceSize());
    object->m_pModule = module;
    object->m_nId = id;
    return object;
}

void CScriptObject::Destroy()
{
    CallFunction(CModuleImage::kReleaseRoutine);
    m_pModule.Reset();
}

void CScriptObject::Tick()
{
    if (m_nWait > 0)
        --m_nWait;
    else if (const ScriptStateFn routine = m_pModule ? m_pModule->GetState(GetState()) : 0)
        m_nWait = Invoke(routine);
}

bool CScriptObject::Save(CObjectStream& stream, CScriptObject* object)
{
    if (object && !object->m_pModule)
        return Refuse(stream);
    stream << reinterpret_cast<uint32_t>(object);
    if (!object)
        return stream.IsGood();

    stream << object->m_pModule->GetInstanceSize();
    WriteModuleRef(stream, object->m_pModule) << object->m_nWait;
    return object->Serialize(stream);
}

bool CScriptObject::Load(CObjectStream& stream, std::unique_ptr<CScriptObject>& object, int32_t id)
{
    object.reset();
    int32_t present = 0;
    if (!stream.ReadInt(present) || !present)
        return stream.IsGood();

    int32_t instanceSize = 0;
    CRefPtr<CScriptModule> module;
    stream >> instanceSize;
    ReadModuleRef(stream, module);
    if (!module || module->GetInstanceSize() != instanceSize)
        return Refuse(stream);

    auto loaded = Create(module.Get(), id);
    stream >> loaded->m_nWait;
    if (!loaded->Serialize(stream)) {
        // The members that did arrive may hold references already.
        loaded->Destroy();
        return false;
    }
    object = std::move(loaded);
    return true;
}

// One routine serves both directions: the game's natives, to which it hands each member, tell them apart.
bool CScriptObject::Serialize(CObjectStream& stream)
{
    if (!stream.IsGood())
        return false;
    SetSerializeStream(&stream);
    CallFunction(CModuleImage::kSerializeRoutine);
    return stream.IsGood();
}

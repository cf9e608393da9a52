#pragma once

#include "foundation/ref_ptr.h"
#include "machine/runtime/script_module.h"

#include <concepts>
#include <cstdint>
#include <memory>

#ifndef __i386__
#error "Script objects run 32-bit x86 code, so they exist only where ORVANC_RUNS_SCRIPTS is set."
#endif

class CObjectStream;

// One running instance of a script class. The object is only the 12-byte header of a larger block: the
// instance data follows it, and generated code finds the id at a fixed distance before that.
class CScriptObject {
public:
    static constexpr int32_t kDefaultLoopBudget = 200;

    // Gives null without a module, as for a GUID that names none.
    static std::unique_ptr<CScriptObject> Create(CScriptModule* module, int32_t id);
    // An object without a module has no routines.
    static std::unique_ptr<CScriptObject> Allocate(int instanceSize);
    // Has the script release what its members refer to, and drops the module. Freeing the block is up to its
    // owner, and does not do this.
    void Destroy();
    static void operator delete(void* block);

    // A null object is saved and loaded as such. A failed load leaves `object` empty.
    static bool Save(CObjectStream& stream, CScriptObject* object);
    static bool Load(CObjectStream& stream, std::unique_ptr<CScriptObject>& object, int32_t id);

    int32_t GetId() const { return m_nId; }
    int32_t GetWait() const { return m_nWait; }
    CScriptModule* GetModule() const { return m_pModule.Get(); }
    int32_t* GetInstanceData() { return reinterpret_cast<int32_t*>(this + 1); }
    const int32_t* GetInstanceData() const { return reinterpret_cast<const int32_t*>(this + 1); }
    int32_t GetState() const { return GetInstanceData()[eMemberState]; }
    int32_t GetLoopBudget() const { return GetInstanceData()[eMemberLoop]; }
    void SetLoopBudget(int32_t budget) { GetInstanceData()[eMemberLoop] = budget; }

    // Runs the routine of the current state, unless the last one asked to wait longer.
    void Tick();

    // A routine removes its own arguments, so the member chosen must pass exactly as many as it declares. An
    // empty entry gives 0.
    int CallFunction(int index) { return Function(index); }
    int CallFunction1(int index, int a) { return Function(index, a); }
    int CallFunction1b(int index, int a) { return Function(index, a); }
    int CallFunction2(int index, int a, int b) { return Function(index, a, b); }
    int CallFunction3(int index, int a, int b, int c) { return Function(index, a, b, c); }
    int CallFunction4(int index, int a, int b, int c, int d) { return Function(index, a, b, c, d); }
    int CallFunction5(int index, int a, int b, int c, int d, int e) { return Function(index, a, b, c, d, e); }
    int CallFunction6(int index, int a, int b, int c, int d, int e, int f)
    {
        return Function(index, a, b, c, d, e, f);
    }

    int CallHandler_0_0(int event) { return Handler(event); }
    int CallHandler_0_1(int event, int a) { return Handler(event, a); }
    int CallHandler_0_2(int event, int a, int b) { return Handler(event, a, b); }
    int CallHandler_0_3(int event, int a, int b, int c) { return Handler(event, a, b, c); }
    int CallHandler_0_4(int event, int a, int b, int c, int d) { return Handler(event, a, b, c, d); }
    int CallHandler_0_5(int event, int a, int b) { return Handler(event, a, b); }
    int CallHandler_0_6(int event, int a, int b) { return Handler(event, a, b); }
    int CallHandler_0_7(int event, int a, int b, int c) { return Handler(event, a, b, c); }
    int CallHandler_0_8(int event, int a) { return Handler(event, a); }
    int CallHandler_0_9(int event, int a, int b) { return Handler(event, a, b); }
    int CallHandler_0_10(int event, int a, int b, int c, int d, int e)
    {
        return Handler(event, a, b, c, d, e);
    }

    void CallHandler_1_0(int event) { Handler(event); }
    void CallHandler_1_1(int event, int a) { Handler(event, a); }
    void CallHandler_1_2(int event, int a, int b) { Handler(event, a, b); }
    void CallHandler_1_3(int event, int a, int b, int c) { Handler(event, a, b, c); }
    void CallHandler_1_4(int event, int a, int b, int c, int d) { Handler(event, a, b, c, d); }
    void CallHandler_1_5(int event, int a, int b) { Handler(event, a, b); }
    void CallHandler_1_6(int event, int a, int b) { Handler(event, a, b); }
    void CallHandler_1_7(int event, int a, int b, int c) { Handler(event, a, b, c); }
    void CallHandler_1_8(int event, int a) { Handler(event, a); }
    void CallHandler_1_9(int event, int a, int b) { Handler(event, a, b); }
    void CallHandler_1_10(int event, int a, int b, int c, int d, int e) { Handler(event, a, b, c, d, e); }

    int CallHandler_2_0(int event) { return Handler(event); }
    int CallHandler_2_1(int event, int a) { return Handler(event, a); }
    int CallHandler_2_2(int event, int a, int b) { return Handler(event, a, b); }
    int CallHandler_2_3(int event, int a, int b, int c) { return Handler(event, a, b, c); }
    int CallHandler_2_4(int event, int a, int b, int c, int d) { return Handler(event, a, b, c, d); }
    int CallHandler_2_5(int event, int a, int b) { return Handler(event, a, b); }
    int CallHandler_2_6(int event, int a, int b) { return Handler(event, a, b); }
    int CallHandler_2_7(int event, int a, int b, int c) { return Handler(event, a, b, c); }
    int CallHandler_2_8(int event, int a) { return Handler(event, a); }
    int CallHandler_2_9(int event, int a, int b) { return Handler(event, a, b); }
    int CallHandler_2_10(int event, int a, int b, int c, int d, int e)
    {
        return Handler(event, a, b, c, d, e);
    }

private:
    template <std::same_as<int32_t>... Args>
    int32_t Invoke(ScriptHandlerFn routine, Args... args)
    {
        using Routine [[gnu::stdcall]] = int32_t(int32_t*, Args...);
        return routine ? reinterpret_cast<Routine*>(routine)(GetInstanceData(), args...) : 0;
    }

    int32_t Function(int index, auto... args)
    {
        return Invoke(m_pModule ? m_pModule->GetFunction(index) : 0, args...);
    }

    int32_t Handler(int event, auto... args)
    {
        return Invoke(m_pModule ? m_pModule->GetHandler(event) : 0, args...);
    }

    CScriptObject() = default;
    bool Serialize(CObjectStream& stream);

    int32_t m_nId = 0;
    int32_t m_nWait = 0; // in ticks
    CRefPtr<CScriptModule> m_pModule{};
};

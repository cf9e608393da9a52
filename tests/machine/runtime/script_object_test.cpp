#include "machine/runtime/script_object.h"

#include "machine/runtime/hand_made_script.h"
#include "support/game/glue.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

constexpr int32_t kUnit = 77;

class ScriptObject : public testing::Test {
protected:
    ScriptObject() { ConnectNatives(m_Game); }

    ~ScriptObject() override
    {
        if (m_pObject)
            m_pObject->Destroy();
        EXPECT_EQ(m_Game.Audit(), "");
        EXPECT_EQ(g_ModuleMap.GetCount(), 0);
    }

    CScriptObject& Start()
    {
        const auto module = MakeRef<CScriptModule>();
        EXPECT_TRUE(module->Install(m_Script, kSampleGuid));
        m_pObject = CScriptObject::Create(module.Get(), 42);
        return *m_pObject;
    }

    // State 0 traces the object's id, takes a reference to a unit, and goes on to state 1 after two ticks.
    // State 1 traces a text on every tick.
    void AddStates()
    {
        m_Script.SetStateEntry(0, m_Script.Enter());
        m_Script.Append("FF 76 F4"); // push dword [esi - 12]
        m_Script.Call(CHandMadeScript::eTraceInt);
        m_Script.Push(kUnit);
        m_Script.Append("8F 46 08  FF 76 08"); // pop dword [esi + 8]; push dword [esi + 8]
        m_Script.Call(CHandMadeScript::eAddRefUnit);
        m_Script.Append("FF 06  6A 02 58"); // inc dword [esi]; eax = 2
        m_Script.Leave();

        m_Script.SetStateEntry(1, m_Script.Enter());
        m_Script.PushText("one");
        m_Script.Call(CHandMadeScript::eTraceText);
        m_Script.Leave();
    }

    // The object has ticked once, and is gone again.
    std::string SaveAfterOneTick()
    {
        AddStates();
        Start().Tick();
        m_pObject->SetLoopBudget(9);
        CBytesWriter stream;
        EXPECT_TRUE(CScriptObject::Save(stream, m_pObject.get()));
        m_pObject->Destroy();
        m_pObject.reset();
        m_Game.TakeTraces();
        return stream.Finish();
    }

    // The stream keeps the module that it read until it closes.
    bool Refuses(const std::string& bytes)
    {
        CBytesReader stream(bytes);
        const bool refused = !CScriptObject::Load(stream, m_pObject, 1) && !m_pObject && stream.IsFailed();
        stream.Close();
        return refused && g_ModuleMap.GetCount() == 0 && m_Game.Audit().empty();
    }

    CGame m_Game{};
    CHandMadeScript m_Script{};
    std::unique_ptr<CScriptObject> m_pObject{};
};

TEST_F(ScriptObject, IsAHeaderFollowedByFreshInstanceData)
{
    CScriptObject& object = Start();
    const CRefPtr<CScriptModule> module = object.GetModule();
    const int32_t* data = object.GetInstanceData();
    EXPECT_EQ(std::vector(data - 3, data + 3),
              (std::vector<int32_t>{42, 0, int32_t(module.Get()), 0, 200, 0}));

    EXPECT_EQ(module->GetRefCount(), 2);
    object.Destroy();
    object.Destroy();
    EXPECT_EQ(module->GetRefCount(), 1);
    EXPECT_EQ(TakeCallTexts(m_Game), Texts{"$Release(null)"});
}

TEST_F(ScriptObject, DoesNothingWithoutAModule)
{
    const auto object = CScriptObject::Allocate(0);
    object->Tick();
    EXPECT_EQ(object->CallFunction(0) | object->CallHandler_0_0(0) | object->GetId(), 0);
    EXPECT_EQ(object->GetLoopBudget(), 200);
    CBytesWriter stream;
    EXPECT_FALSE(CScriptObject::Save(stream, object.get()));
    EXPECT_FALSE(CScriptObject::Create(GetScriptModule(kSampleGuid).Get(), 1));
}

TEST_F(ScriptObject, WaitsAsManyTicksAsItsStateAsks)
{
    AddStates();
    CScriptObject& object = Start();
    for (const Texts& expected : {Texts{"42"}, Texts{}, Texts{}, Texts{"one"}, Texts{"one"}}) {
        object.Tick();
        EXPECT_EQ(m_Game.TakeTraces(), expected);
    }
    EXPECT_EQ(m_Game.GetRefCount(kUnit), 1);
}

TEST_F(ScriptObject, TicksIdlyWithoutStatesAndInAStrayState)
{
    Start().Tick();
    AddStates();
    CScriptObject& object = Start();
    for (const int32_t state : {2, -1, INT32_MAX, INT32_MIN}) {
        object.GetInstanceData()[eMemberState] = state;
        object.Tick();
        EXPECT_EQ(object.GetWait(), 0);
    }
    EXPECT_EQ(TakeCallTexts(m_Game), Texts{});
}

// Calls an invocation member with the arguments 1, 2, 3 and so on, as many as it takes.
template <class Result, class... Args>
int CallWithCount(CScriptObject& object, Result (CScriptObject::*member)(int, Args...), int index)
{
    return [&]<int... kIndexes>(std::integer_sequence<int, kIndexes...>)
    {
        if constexpr (std::is_void_v<Result>)
            (object.*member)(index, (kIndexes + 1)...);
        else
            return (object.*member)(index, (kIndexes + 1)...);
        return -1;
    }
    (std::make_integer_sequence<int, sizeof...(Args)>());
}

TEST_F(ScriptObject, EveryInvocationMemberPassesItsArgumentsToItsTable)
{
    // Routine n + 2 takes n arguments, and reads them as digits after a leading 8 for a function and 9 for a
    // handler. It returns that number, and stores it in $State too.
    m_Script.SetFunctionCount(10);
    for (int count = 0; count <= 6; ++count) {
        for (const int leading : {8, 9}) {
            const int entry = m_Script.Enter();
            if (leading == 8)
                m_Script.SetFunctionEntry(count + 2, entry, 0);
            else if (count <= 5)
                m_Script.SetHandlerEntry(count + 2, entry);
            m_Script.Push(leading);
            m_Script.Append("58"); // pop eax
            for (int i = 0; i < count; ++i) {
                m_Script.Append("6B C0 0A  03 44 24"); // imul eax, 10; add eax, [esp + ...]
                m_Script.PutByte(16 + 4 * i);
            }
            m_Script.Append("89 06"); // mov [esi], eax
            m_Script.Leave(count);
        }
    }
    CScriptObject& object = Start();

    const auto check = [&](auto member, int expected, bool givesResult = true) {
        const int index = std::to_string(expected).size() + 1;
        EXPECT_EQ(CallWithCount(object, member, index), givesResult ? expected : -1);
        EXPECT_EQ(std::exchange(object.GetInstanceData()[eMemberState], 0), expected);
        for (const int empty : {9, 10, -1})
            EXPECT_EQ(CallWithCount(object, member, empty), givesResult ? 0 : -1);
        EXPECT_EQ(object.GetState(), 0);
    };
    const auto checkHandlers = [&](auto first, auto second, auto third, int expected) {
        check(first, expected);
        check(second, expected, false);
        check(third, expected);
    };

    using O = CScriptObject;
    check(&O::CallFunction, 8);
    check(&O::CallFunction1, 81);
    check(&O::CallFunction1b, 81);
    check(&O::CallFunction2, 812);
    check(&O::CallFunction3, 8123);
    check(&O::CallFunction4, 81234);
    check(&O::CallFunction5, 812345);
    check(&O::CallFunction6, 8123456);
    checkHandlers(&O::CallHandler_0_0, &O::CallHandler_1_0, &O::CallHandler_2_0, 9);
    checkHandlers(&O::CallHandler_0_1, &O::CallHandler_1_1, &O::CallHandler_2_1, 91);
    checkHandlers(&O::CallHandler_0_2, &O::CallHandler_1_2, &O::CallHandler_2_2, 912);
    checkHandlers(&O::CallHandler_0_3, &O::CallHandler_1_3, &O::CallHandler_2_3, 9123);
    checkHandlers(&O::CallHandler_0_4, &O::CallHandler_1_4, &O::CallHandler_2_4, 91234);
    checkHandlers(&O::CallHandler_0_5, &O::CallHandler_1_5, &O::CallHandler_2_5, 912);
    checkHandlers(&O::CallHandler_0_6, &O::CallHandler_1_6, &O::CallHandler_2_6, 912);
    checkHandlers(&O::CallHandler_0_7, &O::CallHandler_1_7, &O::CallHandler_2_7, 9123);
    checkHandlers(&O::CallHandler_0_8, &O::CallHandler_1_8, &O::CallHandler_2_8, 91);
    checkHandlers(&O::CallHandler_0_9, &O::CallHandler_1_9, &O::CallHandler_2_9, 912);
    checkHandlers(&O::CallHandler_0_10, &O::CallHandler_1_10, &O::CallHandler_2_10, 912345);
}

TEST_F(ScriptObject, SavesItsModuleItsWaitAndItsMembers)
{
    const std::string saved = SaveAfterOneTick();
    EXPECT_NE(DwordAt(saved.data(), 0), 0u);
    EXPECT_EQ(ToHex(saved.substr(4)),
              ToHex(FromHex("0C 00 00 00  01 00 00 00 4F 43 4F 00 00 00 00 00 01 00 00 00") +
                    FromHex(kSampleGuidHex) + BodyOf(m_Script) +
                    FromHex("02 00 00 00  01 00 00 00 09 00 00 00 4D 00 00 00")));
}

TEST_F(ScriptObject, GoesOnUnderANewIdAfterLoading)
{
    CBytesReader stream(SaveAfterOneTick());
    ASSERT_TRUE(CScriptObject::Load(stream, m_pObject, 5));
    EXPECT_EQ(m_pObject->GetId(), 5);
    EXPECT_EQ(m_pObject->GetLoopBudget(), 9);
    EXPECT_EQ(m_Game.GetRefCount(kUnit), 1);
    for (const Texts& expected : {Texts{}, Texts{}, Texts{"one"}}) {
        m_pObject->Tick();
        EXPECT_EQ(m_Game.TakeTraces(), expected);
    }
}

TEST_F(ScriptObject, ObjectsInOneStreamShareTheirModuleAndMayBeNull)
{
    CBytesWriter writer;
    for (CScriptObject* object : {&Start(), static_cast<CScriptObject*>(nullptr), m_pObject.get()})
        ASSERT_TRUE(CScriptObject::Save(writer, object));

    CBytesReader reader(writer.Finish());
    std::unique_ptr<CScriptObject> loaded[3];
    for (auto& object : loaded)
        ASSERT_TRUE(CScriptObject::Load(reader, object, 1));
    EXPECT_FALSE(loaded[1]);
    EXPECT_EQ(loaded[0]->GetModule(), loaded[2]->GetModule());
    EXPECT_EQ(loaded[0]->GetModule()->GetRefCount(), 3) << "one is the stream's";
}

TEST_F(ScriptObject, LeavesNothingBehindWhenTheStreamEndsEarly)
{
    // A further member follows the unit, so that a load can fail while it holds a reference.
    const int serializer = m_Script.GetFunctionTable()[CModuleImage::kSerializeRoutine].m_nCode;
    m_Script.SetFunctionEntry(CModuleImage::kSerializeRoutine, m_Script.Enter(), 0);
    m_Script.Append("56 E8"); // push esi; call the usual serializer
    m_Script.PutDword(serializer - m_Script.GetCodeSize() - 4);
    m_Script.Append("56");
    m_Script.Call(CHandMadeScript::eSerializeInt);
    m_Script.Leave();

    const std::string saved = SaveAfterOneTick();
    for (size_t size = 0; size < saved.size(); ++size)
        EXPECT_TRUE(Refuses(saved.substr(0, size))) << size;
    EXPECT_FALSE(Refuses(saved));
}

TEST_F(ScriptObject, RefusesAnInstanceSizeThatIsNotItsModules)
{
    const std::string saved = SaveAfterOneTick();
    for (const int32_t size : {8, 16, -1, INT32_MAX})
        EXPECT_TRUE(Refuses(WithDword(saved, 4, size))) << size;
    EXPECT_TRUE(Refuses(WithDword(saved, 8, 0))) << "no module";

    // The module of the GUID that runs meanwhile is named again once the refused copy goes.
    const CScriptModule* running = Start().GetModule();
    CBytesReader stream(WithDword(saved, 4, 8));
    std::unique_ptr<CScriptObject> refused;
    EXPECT_FALSE(CScriptObject::Load(stream, refused, 1));
    stream.Close();
    EXPECT_EQ(GetScriptModule(kSampleGuid).Get(), running);
}

TEST_F(ScriptObject, SavingReportsAFailedStream)
{
    CBytesReader notAWriter("");
    EXPECT_FALSE(CScriptObject::Save(notAWriter, &Start()));
    EXPECT_FALSE(CScriptObject::Save(notAWriter, nullptr));

    CBytesWriter stream;
    m_Game.SetNative("$Serialize", [&](const CNativeCall&) {
        stream.SetState(CStream::eStateFailed);
        return 0;
    });
    EXPECT_FALSE(CScriptObject::Save(stream, m_pObject.get()));
}

} // namespace

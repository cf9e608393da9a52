#include "machine/runtime/script_module.h"

#include "machine/sample_image.h"
#include "model/signature.h"

#include <gtest/gtest.h>

namespace {

// A reference is an id and a class id; the flags, the count and the GUID of the module follow.
constexpr int kAtClassId = 4;
constexpr int kAtRefCount = 12;
constexpr int kAtBody = 32;

// Another class that a stream can make.
struct CForeign : CSerializable {
    static constexpr int32_t kClassId = 0x46;
    static inline int s_nAlive = 0;

    CForeign() { ++s_nAlive; }
    ~CForeign() override { --s_nAlive; }

    int32_t GetClassId() const override { return kClassId; }
};

class ScriptModule : public testing::Test {
protected:
    ScriptModule()
    {
        g_NativeFunctions.RemoveAll();
        g_NativeFunctions.SetAtGrow(3, reinterpret_cast<void*>(0x800));
    }

    ~ScriptModule() override
    {
        EXPECT_EQ(g_ModuleMap.GetCount(), 0);
        g_NativeFunctions.RemoveAll();
    }

    static CRefPtr<CScriptModule> InstallSample()
    {
        CModuleImage image;
        FillSample(image);
        auto module = MakeRef<CScriptModule>();
        EXPECT_TRUE(module->Install(image, kSampleGuid));
        return module;
    }

    static std::string SaveSample(int references)
    {
        const auto module = InstallSample();
        module->SetFlag();
        CBytesWriter stream;
        while (references-- > 0)
            EXPECT_TRUE(WriteModuleRef(stream, module).IsGood());
        return stream.Finish();
    }

    static bool Refuses(const std::string& bytes)
    {
        CBytesReader stream(bytes);
        CRefPtr<CScriptModule> module;
        return ReadModuleRef(stream, module).IsFailed() && !module && g_ModuleMap.GetCount() == 0;
    }

    static void ExpectRelocatedSample(const CScriptModule& module)
    {
        const uint32_t base = module.GetState(0);
        EXPECT_NE(base, 0u);
        EXPECT_EQ(module.GetState(1), base + 5);
        EXPECT_EQ(module.GetFunction(1), base + 6);
        EXPECT_EQ(module.GetHandler(0), base + 10);
        EXPECT_EQ(DwordAt(module.GetCode().data(), 1), AddressOf(module.GetData().GetData()) + 1);
        EXPECT_EQ(DwordAt(module.GetCode().data(), 7), 0x800 - (base + 11));
    }
};

TEST_F(ScriptModule, HasNoRoutineInAnEmptyEntryOrOutsideItsTables)
{
    const auto module = InstallSample();
    ExpectRelocatedSample(*module);
    EXPECT_EQ(module->GetFunction(0) | module->GetHandler(1), 0u);
    for (const int index : {2, -1, INT32_MAX, INT32_MIN})
        EXPECT_EQ(module->GetFunction(index) | module->GetHandler(index) | module->GetState(index), 0u);
}

TEST_F(ScriptModule, IsFoundByItsGuidUntilItsLastReferenceGoes)
{
    EXPECT_FALSE(GetScriptModule(kSampleGuid));
    auto module = InstallSample();
    auto found = GetScriptModule(kSampleGuid);
    EXPECT_EQ(found, module);
    EXPECT_EQ(module->AddRef(), 3);
    EXPECT_EQ(module->Release(), 2);
    EXPECT_FALSE(GetScriptModule(GUID()));
    EXPECT_EQ(g_ModuleMap.GetCount(), 1);

    module.Reset();
    EXPECT_EQ(GetScriptModule(kSampleGuid), found);
    EXPECT_EQ(found.Detach()->Release(), 0);
    EXPECT_FALSE(GetScriptModule(kSampleGuid));
}

TEST_F(ScriptModule, TheGuidNamesTheNewestOfItsModulesThatLive)
{
    auto first = InstallSample();
    auto second = InstallSample();
    auto third = InstallSample();
    first.Reset();
    EXPECT_EQ(GetScriptModule(kSampleGuid), third);
    third.Reset();
    EXPECT_EQ(GetScriptModule(kSampleGuid), second);

    // A copy that a save brings takes the GUID for as long as it lives.
    CBytesReader stream(SaveSample(1));
    CRefPtr<CScriptModule> loaded;
    ASSERT_TRUE(ReadModuleRef(stream, loaded).IsGood());
    EXPECT_EQ(GetScriptModule(kSampleGuid), loaded);
    loaded.Reset();
    EXPECT_TRUE(stream.Close());
    EXPECT_EQ(GetScriptModule(kSampleGuid), second);
}

TEST_F(ScriptModule, IsInstalledOnce)
{
    const auto module = InstallSample();
    CModuleImage larger;
    FillSample(larger);
    larger.SetInstanceSize(32);
    EXPECT_FALSE(module->Install(larger, GUID()));
    EXPECT_EQ(module->GetInstanceSize(), 12);
    ExpectRelocatedSample(*module);
    EXPECT_EQ(GetScriptModule(kSampleGuid), module);
    EXPECT_FALSE(GetScriptModule(GUID()));
}

TEST_F(ScriptModule, SavesOffsetsRatherThanAddresses)
{
    EXPECT_EQ(ToHex(SaveSample(2)), ToHex(FromHex("01 00 00 00  4F 43 4F 00  01 00 00 00  01 00 00 00") +
                                          FromHex(kSampleGuidHex) + SampleBody() + FromHex("01 00 00 00")));
}

TEST_F(ScriptModule, LoadsOnceAndCountsTheReferencesReallyHeld)
{
    for (const int32_t storedCount : {1, 7, 0, -1}) {
        CBytesReader stream(WithDword(SaveSample(3), kAtRefCount, storedCount));
        CRefPtr<CScriptModule> first;
        CRefPtr<CScriptModule> second;
        ASSERT_TRUE(ReadModuleRef(stream, first).IsGood());
        ASSERT_TRUE(ReadModuleRef(stream, first).IsGood());
        EXPECT_EQ(first->GetRefCount(), 2) << "one is the stream's";
        ASSERT_TRUE(ReadModuleRef(stream, second).IsGood());
        EXPECT_EQ(second, first);
        EXPECT_EQ(first->GetRefCount(), 3);

        ExpectRelocatedSample(*first);
        EXPECT_TRUE(first->IsFlagSet());
        EXPECT_EQ(GetScriptModule(kSampleGuid), first);
    }
}

TEST_F(ScriptModule, LivesOnInTheStreamUntilItCloses)
{
    CBytesReader stream(SaveSample(2));
    CRefPtr<CScriptModule> module;
    ASSERT_TRUE(ReadModuleRef(stream, module).IsGood());
    const CScriptModule* const read = module.Get();
    module.Reset();
    ASSERT_TRUE(ReadModuleRef(stream, module).IsGood());
    EXPECT_EQ(module, read);
    EXPECT_TRUE(stream.Close());
    EXPECT_EQ(module->GetRefCount(), 1);
}

TEST_F(ScriptModule, ANullReferenceEmptiesTheHolder)
{
    CBytesWriter writer;
    WriteModuleRef(writer, nullptr);
    CBytesReader reader(writer.Finish());
    auto module = InstallSample();
    EXPECT_TRUE(ReadModuleRef(reader, module).IsGood());
    EXPECT_FALSE(module);
}

TEST_F(ScriptModule, RefusesWhatCouldNotRun)
{
    const std::string saved = SaveSample(1);
    EXPECT_FALSE(Refuses(WithDword(saved, kAtBody + eAtInstanceSize, 8)));
    EXPECT_TRUE(Refuses(WithDword(saved, kAtBody + eAtInstanceSize, 7)));
    EXPECT_TRUE(Refuses(WithDword(saved, kAtBody + eAtImports + 8, 4)));
    EXPECT_TRUE(Refuses(WithDword(saved, kAtBody + eAtImports + 8, 2))) << "a native without an address";
    EXPECT_TRUE(Refuses(WithDword(saved, kAtBody + eAtImports + 8, -1)));
    EXPECT_TRUE(Refuses(WithDword(saved, kAtBody + eAtVersion, 0x20000)));

    const CClassRegistryEntry foreign(CForeign::kClassId, []() -> CSerializable* { return new CForeign; });
    EXPECT_TRUE(Refuses(WithDword(saved, kAtClassId, CForeign::kClassId)));
    EXPECT_EQ(CForeign::s_nAlive, 0);
}

TEST_F(ScriptModule, ReportsAFailedStream)
{
    const std::string saved = SaveSample(1);
    for (size_t size = 0; size < saved.size(); ++size)
        EXPECT_TRUE(Refuses(saved.substr(0, size))) << size;

    CBytesReader empty("");
    EXPECT_FALSE(MakeRef<CScriptModule>()->Load(empty));
    EXPECT_FALSE(InstallSample()->Save(empty));
}

} // namespace

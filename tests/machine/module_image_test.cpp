/*
 * Checks a module image from filling to linking, mostly by comparing the bytes of its body with
 * those of the sample. Data, fixups and table entries are taken in only during the emit pass,
 * which StartPass allows once, after an analysis of the same tree. Relocate then turns stored
 * offsets into addresses and links the natives from a table such as kImports. A native that the
 * table cannot supply stops this before the image changes.
 */
#include "machine/module_image.h"

#include "machine/sample_image.h"
#include "model/node.h"
#include "model/signature.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Indexed by native id: 3 is the only id that can be linked, 0 to 2 have no address, and 4 is past
// the end.
void* const kImports[] = {nullptr, nullptr, nullptr, reinterpret_cast<void*>(0x800)};

// Gives relocation a fixed base to reckon with, so that the expected addresses can be written
// down.
class CImageAt0x100 : public CModuleImage {
    const void* GetCodeBase() const override { return reinterpret_cast<void*>(0x100); }
};

TEST(ModuleImage, AppendsDataUnalignedAndUnshared)
{
    CModuleImage image;
    EXPECT_EQ(image.AddDataString("ab"), 0);
    // The terminator counts, so "ab" takes offsets 0 to 2, the dword starts at 3 without padding,
    // and the second "ab" gets its own copy at 8.
    EXPECT_EQ(image.AddDataDword(-2), 3);
    EXPECT_EQ(image.AddDataString(""), 7);
    EXPECT_EQ(image.AddDataString("ab"), 8);
    EXPECT_EQ(ToHex({image.GetData().begin(), image.GetData().end()}), "61 62 00 FE FF FF FF 00 61 62 00");
}

TEST(ModuleImage, NumbersItsFixupsAndKeepsTableEntriesWhenSizedAgain)
{
    CModuleImage image;
    FillSample(image);
    image.SetFunctionCount(2);
    image.SetHandlerCount(2);
    image.SetStateEntry(0, 0);
    EXPECT_EQ(ToHex(BodyOf(image)), ToHex(SampleBody()));
    // The sample already holds one relocation and one import fixup, so the next of each is number
    // 1.
    EXPECT_EQ(image.AddDataRelocation(2), 1);
    EXPECT_EQ(image.AddImportFixup(2, 9), 1);
}

TEST(ModuleImage, HoldsTheCalleeOfAPendingCall)
{
    const auto callee = MakeRef<CSignature>();
    {
        CModuleImage image;
        image.AddPendingCall(5, callee.Get());
        image.AddPendingCall(5, callee.Get());
        // One reference is the test's own; the same call added twice accounts for only one more.
        EXPECT_EQ(callee->GetRefCount(), 2);
    }
    EXPECT_EQ(callee->GetRefCount(), 1);
}

TEST(ModuleImage, WritesNothingOutsideTheEmitPass)
{
    const auto callee = MakeRef<CSignature>();
    const auto label = MakeRef<CLabel>();
    CModuleImage image, expected;
    // Code from the emit pass, which a label placed later would follow, and sizes, which either pass sets.
    for (CModuleImage* each : {&image, &expected}) {
        each->Emit0(eAsmNop);
        each->SetFunctionCount(2);
        each->SetHandlerCount(1);
    }

    image.SetPass(eAnalysisPass);
    image.Emit0(eAsmCdq);
    image.Emit1(eAsmCall, CAsmImmediate(0, true));
    image.EmitRegOp(eAsmMov, eRegEAX, CAsmImmediate(8, true));
    image.EmitRegOp(eAsmShl, eRegEAX, CAsmImmediate(200));
    image.AddLabelFixup(1, label.Get());
    image.AddPendingCall(0, callee.Get());
    image.PlaceLabel(label.Get());
    image.SetFunctionEntry(1, 6, 3);
    image.SetHandlerEntry(0, 10);
    image.SetStateEntry(1, 5);
    for (const int answer : {image.AddDataString("ab"), image.AddDataDword(1), image.AddDataRelocation(1),
                             image.AddImportFixup(1, 3), image.AddFixup(1)})
        EXPECT_EQ(answer, -1);

    EXPECT_EQ(ToHex(BodyOf(image)), ToHex(BodyOf(expected)));
    EXPECT_EQ(image.GetLabelFixupCount() + image.GetFixupOffsets().GetSize() + label->GetPosition(), 0);
    // One reference each, that of MakeRef: neither the label fixup nor the pending call has kept
    // one.
    EXPECT_EQ(label->GetRefCount() + callee->GetRefCount(), 2);
    EXPECT_FALSE(image.HasRefusedInstruction());
}

TEST(ModuleImage, StartsTheEmitPassOnlyOnceAndOnTheTreeThatTheAnalysisPassHasSeen)
{
#ifdef NDEBUG
    GTEST_SKIP() << "Assertions are compiled out of this build.";
#endif
    const auto tree = MakeRef<CNode>(CToken::eClass);
    const auto other = MakeRef<CNode>(CToken::eClass);
    using CPasses = std::vector<std::pair<ETranslationPass, const CNode*>>;
    const std::pair<CPasses, bool> cases[] = {
        {{{eAnalysisPass, tree.Get()}, {eEmitPass, tree.Get()}}, true},
        {{{eEmitPass, tree.Get()}}, false},
        {{{eAnalysisPass, tree.Get()}, {eEmitPass, other.Get()}}, false},
        {{{eAnalysisPass, tree.Get()}, {eAnalysisPass, tree.Get()}}, false},
        {{{eAnalysisPass, tree.Get()}, {eEmitPass, tree.Get()}, {eEmitPass, tree.Get()}}, false},
        {{{eAnalysisPass, tree.Get()}, {eEmitPass, tree.Get()}, {eAnalysisPass, tree.Get()}}, false},
    };
    for (const auto& [passes, inOrder] : cases) {
        const auto run = [&] {
            CModuleImage image;
            for (const auto& [pass, translated] : passes)
                image.StartPass(pass, translated);
            return image.IsEmitPass();
        };
        if (inOrder)
            EXPECT_TRUE(run()) << passes.size();
        else
            EXPECT_DEATH(run(), "analysis pass") << passes.size();
    }
}

TEST(ModuleImage, CopiesTheBodyAndNothingElse)
{
    CModuleImage image;
    FillSample(image);
    image.SetFlag();
    image.SetPass(eAnalysisPass);

    CModuleImage copy;
    EXPECT_EQ(ToHex(BodyOf(copy.CopyFrom(image))), ToHex(SampleBody()));
    // The copy is in the emit pass although its source is in the analysis pass.
    EXPECT_TRUE(!copy.IsFlagSet() && copy.IsEmitPass());
    // Copying an empty image over the filled one must clear it.
    EXPECT_EQ(BodyOf(copy.CopyFrom(CModuleImage())), BodyOf(CModuleImage()));
}

TEST(Relocation, TurnsOffsetsIntoAddressesButKeepsEmptyEntries)
{
    CImageAt0x100 image;
    FillSample(image);
    ASSERT_TRUE(image.Relocate(kImports));

    std::string expected = SampleBody();
    // The 4 skips the code's length, so 1 and 7 are offsets in the code. The call's field at 7
    // holds a distance from the byte after it: 0x800 - (0x107 + 4) = 0x6F5.
    expected = WithDword(expected, eAtCode + 4 + 1, AddressOf(image.GetData().GetData()) + 1);
    expected = WithDword(expected, eAtCode + 4 + 7, 0x800 - 0x107 - 4);
    expected = WithDword(expected, eAtStates + 4, 0x100);
    expected = WithDword(expected, eAtStates + 8, 0x105);
    expected = WithDword(expected, eAtFunctions + 24, 0x106);
    expected = WithDword(expected, eAtHandlers + 4, 0x10A);
    EXPECT_EQ(ToHex(BodyOf(image)), ToHex(expected));
}

TEST(Relocation, LinksAgainstWhereTheCodeLies)
{
    CModuleImage image;
    FillSample(image);
    EXPECT_EQ(image.LinkImports(kImports), 1);
    const uint8_t* code = image.GetCode().data();
    // Here the code base is the array's own address. The field at 7 ends at 11, and from there the
    // distance leads to 0x800.
    EXPECT_EQ(AddressOf(code + 11) + DwordAt(code, 7), 0x800u);
}

// Native 0 is known, but has no address.
TEST(Relocation, ChangesNothingWhenANativeIsUnknown)
{
    for (const int nativeId : {4, -1, INT32_MAX, INT32_MIN, 0}) {
        CModuleImage image;
        FillSample(image);
        // The sample's own fixup can be linked and was added before this one, so the natives must
        // all be checked before the first field is written.
        image.AddImportFixup(7, nativeId);
        const std::string before = BodyOf(image);
        EXPECT_EQ(image.LinkImports(kImports), -1);
        EXPECT_FALSE(image.Relocate(kImports));
        EXPECT_EQ(BodyOf(image), before) << nativeId;
    }
}

} // namespace

// No source can name a static variable, a variable of the game object or object.member, so these are made by
// hand.

#include "machine/module_image.h"
#include "model/operand_nodes.h"
#include "support/hex.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The kind decides how the code reaches the variable, and the offset is the number to look for in
// the expected bytes: 16 reads 10 00 00 00.
CRefPtr<CVariable> MakeVariable(CVariable::EKind kind, int32_t offset)
{
    auto variable = MakeRef<CVariable>("v", MakeRef<CType>(CType::eTypeInt).Get(), kind);
    variable->SetOffset(offset);
    return variable;
}

// The member lies at offset 8 of the object that owner refers to, so its code loads owner first
// and then uses the 08.
CRefPtr<CVariableNode> MakeMemberOf(const CRefPtr<CVariable>& owner)
{
    auto node = MakeRef<CVariableNode>(MakeVariable(CVariable::eVarStatic, 8).Get());
    node->SetObjectVariable(owner.Get());
    return node;
}

struct CCase {
    std::function<void(CModuleImage&)> m_Emit{};
    const char* m_pCode = nullptr;
    // Where in the code the fields with a data address start. Rows that touch only the object or
    // an argument leave it empty.
    std::vector<int32_t> m_aRelocations{};
};

TEST(Emitters, AddressEveryKindOfVariableAndWriteOnlyInTheEmitPass)
{
    const auto inData = MakeVariable(CVariable::eVarStatic, 16);
    const auto inObject = MakeVariable(CVariable::eVarObject, 4);
    const auto plain = MakeRef<CVariableNode>(inData.Get());
    const auto ofArgument = MakeMemberOf(MakeVariable(CVariable::eVarArgument, 0));
    const auto ofStatic = MakeMemberOf(inData);
    CConstant text("text");

    const CCase cases[] = {
        {[&](auto& image) { image.EmitLoadVariable(inData.Get()); }, "B8 10 00 00 00", {1}},
        {[&](auto& image) { image.EmitLoadNode(plain.Get()); }, "B8 10 00 00 00", {1}},
        {[&](auto& image) { image.EmitCompareNode(plain.Get()); }, "3D 10 00 00 00", {1}},
        {[&](auto& image) { image.EmitLoadAddress(inObject.Get()); }, "8D 43 04"},
        {[&](auto& image) { image.EmitStoreVariable(inObject.Get()); }, "89 43 04"},
        {[&](auto& image) { image.EmitLoadNode(ofArgument.Get()); }, "8B 4D 08 8B 41 08"},
        {[&](auto& image) { image.EmitStoreNode(ofStatic.Get()); }, "B9 10 00 00 00 89 41 08", {1}},
        {[&](auto& image) { image.EmitCompareNode(ofArgument.Get()); }, "8B 4D 08 3B 41 08"},
        {[&](auto& image) { image.EmitBinaryNode(CToken::eShiftLeft, ofArgument.Get()); },
         "8B 4D 08 8B 49 08 D3 E0"},
        {[&](auto& image) {
             // Both uses refer to data offset 0, so the constant is placed once. Each instruction
             // has five bytes with the field after the first, which puts the fields at 1 and 5 + 1
             // = 6.
             image.EmitLoadConstant(&text);
             image.EmitCompareConstant(&text);
         },
         "B8 00 00 00 00 3D 00 00 00 00",
         {1, 6}},
    };
    for (const CCase& row : cases) {
        // A new image for each row, so that its code and relocations count from 0.
        CModuleImage image;
        image.SetPass(eAnalysisPass);
        row.m_Emit(image);
        // Neither size can be negative, so a sum of 0 means that both the code and the data are
        // still empty.
        EXPECT_EQ(image.GetCodeSize() + image.GetData().GetSize(), 0) << row.m_pCode;

        image.SetPass(eEmitPass);
        // The same calls as in the analysis pass. Only the pass differs, so it alone decides
        // whether bytes are written.
        row.m_Emit(image);
        EXPECT_EQ(ToHex(image.GetCode()), row.m_pCode);
        const CDynArray<int32_t>& relocations = image.GetDataRelocations();
        EXPECT_EQ(std::vector(relocations.begin(), relocations.end()), row.m_aRelocations) << row.m_pCode;
    }
}

} // namespace

/*
 * Tests signatures and type lists: which kinds enter the global list of native functions, where a
 * list of types ends, and what counts as equal. The first type handed to a signature is its
 * result, the rest are its parameters. The id test needs the global list to be empty at its start,
 * which is why the fixture clears it after each test.
 */
#include "model/signature.h"

#include "model/model_fixture.h"
#include "model/type_list.h"

namespace {

using Signatures = CModelTest;

TEST_F(Signatures, OnlyBuiltInFunctionsTakeANativeId)
{
    int native = 0;
    CType* const types[] = {Int(), String()};
    const CSignature first(nullptr, true, "First", types);
    const CEventSignature event("Event", types);
    const CCommandSignature command("Command", types);
    const CSignature pattern("Pattern", types);
    const CSignature second(&native, false, true, "Second", types);

    // Ids follow the order of construction: first adds entry 0 and second adds entry 1. The
    // pattern also answers 0 but adds no entry, as the size of 2 shows, so an id of 0 is no proof
    // of a listed function.
    EXPECT_EQ(first.GetNativeId(), 0);
    EXPECT_EQ(event.GetNativeId(), -1);
    EXPECT_EQ(command.GetNativeId(), -1);
    EXPECT_EQ(pattern.GetNativeId(), 0);
    EXPECT_EQ(second.GetNativeId(), 1);
    ASSERT_EQ(g_NativeFunctions.GetSize(), 2);
    EXPECT_EQ(g_NativeFunctions[1], &native);

    EXPECT_TRUE(first.IsStatic() && !first.IsArrayOperation());
    EXPECT_TRUE(!second.IsStatic() && second.IsArrayOperation());
}

TEST_F(Signatures, TheTypesEndAtTheFirstNull)
{
    CType* result = Int();
    CType* parameter = String();
    const CSignature cut("F", {result, parameter, nullptr, Int()});
    EXPECT_EQ(cut.GetReturnType(), result);
    ASSERT_EQ(cut.GetParamTypes().GetCount(), 1);
    EXPECT_EQ(cut.GetParamTypes()[0], parameter);

    // A null in first place leaves no result and no parameters; the int behind it does not move
    // up.
    const CSignature empty("F", {nullptr, Int()});
    EXPECT_EQ(empty.GetReturnType(), nullptr);
    EXPECT_EQ(empty.GetParamTypes().GetCount(), 0);

    EXPECT_EQ(CTypeList({nullptr, Int()}).GetCount(), 0);
}

TEST_F(Signatures, AreComparedByNameAndParametersButNotByResult)
{
    const struct {
        const char* m_pName = nullptr;
        std::vector<CType*> m_aParameters{};
        bool m_bMatches = false;
    } cases[] = {
        {"Go", {Int(), String()}, true},  {"go", {Int(), String()}, false},
        {"Go", {String(), Int()}, false}, {"Go", {Int(), Int()}, false},
        {"Go", {Int()}, false},           {"Go", {Int(), String(), Int()}, false},
    };
    const CSignature signature("Go", {Void(), Int(), String()});
    for (const auto& [name, parameters, matches] : cases) {
        std::vector<CType*> types = parameters;
        // Puts an int result in front, where the signature has void, so the first case can match
        // just because results are not compared.
        types.insert(types.begin(), Int());
        EXPECT_EQ(signature.IsEqual(Signature(name, types).Get()), matches);
        EXPECT_EQ(signature.MatchesDeclaration(name, Arguments(parameters)), matches);
    }
}

TEST_F(Signatures, TypeListsAreComparedPlaceByPlace)
{
    const CTypeList list{Int(), String()};
    const CTypeList same{Int(), String()};
    CTypeList other{Int()};
    EXPECT_TRUE(list.IsEqual(&same));
    EXPECT_FALSE(list.IsEqual(&other));
    EXPECT_EQ(other.Add(Int()), 1);
    EXPECT_FALSE(list.IsEqual(&other));

    EXPECT_TRUE(Arguments({Int(), String()})->MatchesTypes(&list));
    EXPECT_FALSE(Arguments({Int(), String()})->MatchesTypes(&other));
}

} // namespace

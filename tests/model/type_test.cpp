/*
 * Tests when two types count as the same, how lookups walk from a class to its bases, and how
 * constants, enumeration items and links behave. Classes are the same by name or else by
 * structure, and the lookups by signature rest on that comparison, so a mistake in it can show in
 * several tests. The fixture holds the types that its helpers make and cuts their links at the
 * end.
 */
#include "model/type.h"

#include "model/model_fixture.h"

namespace {

using Type = CModelTest;

// Sameness must not depend on which of the two is asked.
bool AreSame(const CType* left, const CType* right)
{
    EXPECT_EQ(left->IsSameType(right), right->IsSameType(left));
    return left->IsSameType(right);
}

TEST_F(Type, ScalarsAndArraysAreComparedByKindAndElement)
{
    // Neither a name nor enumeration items set an int apart.
    CType* enumeration = Int();
    enumeration->AddEnumItem("on", nullptr, -1);
    EXPECT_TRUE(AreSame(enumeration, NewType("int", CType::eTypeInt)));
    EXPECT_FALSE(AreSame(Int(), String()));
    EXPECT_FALSE(AreSame(Int(), NewType(CType::eTypeBool)));

    // An element makes a type count as an array: the second one here was made with the kind of an
    // int.
    EXPECT_TRUE(AreSame(ArrayOf(Int()), NewType(CType::eTypeInt, Int())));
    EXPECT_FALSE(AreSame(ArrayOf(Int()), ArrayOf(Class("unit"))));
    EXPECT_FALSE(AreSame(ArrayOf(Int()), Int()));

    for (const CType* other : {Int(), String(), Class("unit"), ArrayOf(Int())})
        EXPECT_TRUE(AreSame(Null(), other));
}

TEST_F(Type, ClassesAreTheSameByNameOrElseByStructure)
{
    const auto withFunction = [&](const char* name, CType* parameter) {
        return Class(name)->AttachFunction(Signature("Go", {Void(), parameter}));
    };
    const auto withMember = [&](const char* name, const char* member) {
        return Class(name)->AttachMember(MakeRef<CVariable>(member, Int(), CVariable::eVarMember));
    };
    // Equal names settle it, although just one of the two has a function.
    EXPECT_TRUE(AreSame(withFunction("a", Int()), Class("a")));

    EXPECT_TRUE(AreSame(withFunction("a", Int()), withFunction("b", Int())));
    EXPECT_FALSE(AreSame(withFunction("a", Int()), withFunction("b", String())));
    EXPECT_FALSE(AreSame(withFunction("a", Int()), Class("b")));

    EXPECT_TRUE(AreSame(withMember("a", "x"), withMember("b", "x")));
    EXPECT_FALSE(AreSame(withMember("a", "x"), withMember("b", "y")));
    EXPECT_FALSE(AreSame(withMember("a", "x"), Class("b")));

    // When the names differ, the bases are compared too, and having a base differs from having
    // none.
    EXPECT_TRUE(AreSame(Class("a", Class("base")), Class("b", Class("base"))));
    EXPECT_FALSE(AreSame(Class("a", Class("base")), Class("b", withMember("other", "x"))));
    EXPECT_FALSE(AreSame(Class("a", Class("base")), Class("b")));
}

TEST_F(Type, SiblingsWhoseFunctionsTakeOnlyThemselvesAreDifferent)
{
    // Each of these has a function that takes the class itself, so comparing their structures
    // comes back to the question it started with. The answer must be no, or civil would accept the
    // $Release of saboteur.
    CType* tank = ListedClass("tank");
    CType* civil = ListedClass("civil", tank);
    CType* saboteur = ListedClass("saboteur", tank);

    EXPECT_FALSE(AreSame(civil, saboteur));
    EXPECT_FALSE(AreSame(ArrayOf(civil), ArrayOf(saboteur)));
    EXPECT_EQ(civil->FindFunctionBySignature(Signature("$Release", {Void(), saboteur})->GetShape()), nullptr);
}

TEST_F(Type, LookupsTakeTheFirstMatchOfTheNearestClass)
{
    const auto inherited = Signature("Go", {Void()});
    const auto first = Signature("Go", {Void(), Int()});
    const auto second = Signature("Go", {Int(), String()});
    const auto member = MakeRef<CVariable>("x", Int(), CVariable::eVarMember);
    CType* base = Class("base")->AttachFunction(inherited)->AttachMember(member);
    // The order of attaching decides ties: a null parameter fits both int and string and gets
    // first. Without parameters nothing in own fits, so the search goes on to base and finds
    // inherited.
    CType* own = Class("own", base)->AttachFunction(first)->AttachMethod(second);
    const CType* derived = Class("derived", own);

    EXPECT_EQ(derived->FindFunction("Go"), first);
    EXPECT_EQ(derived->FindFunction("go"), nullptr);
    EXPECT_EQ(derived->FindFunctionBySignature(Signature("Go", {Void(), String()})->GetShape()), second);
    EXPECT_EQ(derived->FindFunctionBySignature(Signature("Go", {Void(), Null()})->GetShape()), first);
    EXPECT_EQ(derived->FindFunctionBySignature(Signature("Go", {Void()})->GetShape()), inherited);
    EXPECT_EQ(derived->FindMember("x"), member);
    EXPECT_EQ(derived->FindMember("X"), nullptr);
}

TEST_F(Type, EventsAndCommandsAreEachNumberedAfterThoseOfAllBases)
{
    const auto event = [&](const char* name) { return Signature<CEventSignature>(name, {Void()}); };
    const auto command = Signature<CCommandSignature>("A", {Int(), Int()});
    const auto redeclared = event("B");
    CType* root = Class("root")->AttachEvent(event("A"))->AttachEvent(event("B"))->AttachEvent(event("C"));
    root->AttachCommand(Signature<CCommandSignature>("A", {Int()}));
    // Numbering starts at the root: A 0, B 1, C 2, nothing from middle, then D 3 and B 4 from the
    // leaf. The leaf's own events are preferred in a search, so B gives 4 and not 1. Commands have
    // a numbering of their own, where A() is 0 and A(int) is 1.
    CType* leaf = Class("leaf", Class("middle", root));
    leaf->AttachEvent(event("D"))->AttachEvent(redeclared)->AttachCommand(command);

    EXPECT_EQ(leaf->CountEvents(), 5);
    EXPECT_EQ(leaf->FindEventIndex("C", Arguments({})), 2);
    EXPECT_EQ(leaf->FindEventIndex("B", Arguments({})), 4);
    EXPECT_EQ(leaf->FindEvent("B", Arguments({})), redeclared.Get());
    EXPECT_EQ(leaf->FindEventIndex("A", Arguments({Int()})), -1);
    EXPECT_EQ(leaf->FindEvent("A", Arguments({Int()})), nullptr);

    EXPECT_EQ(leaf->CountCommands(), 2);
    EXPECT_EQ(leaf->FindCommandIndex("A", Arguments({})), 0);
    EXPECT_EQ(leaf->FindCommandIndex("A", Arguments({Int()})), 1);
    EXPECT_EQ(leaf->FindCommand("A", Arguments({Int()})), command.Get());
    EXPECT_EQ(leaf->FindCommandIndex("A", Arguments({String()})), -1);
}

TEST_F(Type, AConstantMayHideABasesButNotRepeatItsOwn)
{
    CType* base = Class("base");
    CType* derived = Class("derived", base);
    const auto valueOf = [](const CType* type, const char* name) {
        // A value that no constant here has, so it shows whether FindConstant wrote to it. On
        // failure the variable must be left alone.
        int32_t value = -99;
        const bool found = type->FindConstant(name, value);
        EXPECT_EQ(found, value != -99);
        return value;
    };
    base->AddConstant("hidden", 1);
    base->AddConstant("inherited", 2);

    EXPECT_TRUE(derived->AddConstant("hidden", 3));
    EXPECT_TRUE(derived->AddConstant("last", 0));
    EXPECT_FALSE(derived->AddConstant("hidden", 4));
    // The last name is still "last", as the refused constant did not take its place, so 5 goes
    // over the 0.
    EXPECT_TRUE(derived->SetConstant(derived->GetLastConstantName(), 5));
    // Returns true although derived merely inherits the name; the value found afterwards is still
    // the 2 of the base.
    EXPECT_TRUE(derived->SetConstant("inherited", 6));

    EXPECT_EQ(valueOf(base, "hidden"), 1);
    EXPECT_EQ(valueOf(derived, "hidden"), 3);
    EXPECT_EQ(valueOf(derived, "inherited"), 2);
    EXPECT_EQ(valueOf(derived, "last"), 5);
    EXPECT_EQ(valueOf(derived, "Last"), -99);
}

TEST_F(Type, ItemsMakeAnIntAnEnumeration)
{
    CType* type = Int();
    EXPECT_FALSE(type->IsEnum());
    // A null description reads back as an empty string. The two setters below act on the newest
    // item, so this one keeps its number -1.
    type->AddEnumItem("off", nullptr, -1);
    type->AddEnumItem("on", "old", -1);
    type->SetLastEnumItemNumber(7);
    type->SetLastEnumItemDescription("new");

    EXPECT_TRUE(type->IsEnum());
    ASSERT_EQ(type->GetEnumItemCount(), 2);
    EXPECT_STREQ(type->GetEnumItemCaption(0), "off");
    EXPECT_STREQ(type->GetEnumItemDescription(0), "");
    EXPECT_EQ(type->GetEnumItemNumber(0), -1);
    EXPECT_STREQ(type->GetEnumItemDescription(1), "new");
    EXPECT_EQ(type->GetEnumItemNumber(1), 7);
}

TEST_F(Type, ReleaseLinksCutsTheCyclesOfTheWholeBaseChain)
{
    // Made apart from the fixture, so that its vector does not add to the counts and each must
    // fall to exactly 1.
    const auto base = MakeRef<CType>("base", CType::eTypeClass);
    const auto derived = MakeRef<CType>("derived", CType::eTypeClass);
    base->AttachFunction(Signature("F", {derived.Get()}))->AttachEvent(Signature("E", {derived.Get()}));
    derived->SetBase(base.Get())->AttachCommand(Signature("C", {base.Get()}));
    derived->AttachMember(MakeRef<CVariable>("next", derived.Get(), CVariable::eVarMember));
    derived->SetClassId(12);
    derived->AddConstant("kept", 1);

    derived->ReleaseLinks();
    // A second call must change nothing. The fixture's destructor relies on this: it makes the
    // call for each type it holds, and a derived class reaches its bases again.
    derived->ReleaseLinks();

    EXPECT_EQ(base->GetRefCount(), 1);
    EXPECT_EQ(derived->GetRefCount(), 1);
    EXPECT_EQ(derived->GetClassId(), 12);
    EXPECT_STREQ(derived->GetLastConstantName(), "kept");
}

} // namespace

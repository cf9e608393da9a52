/*
 * Checks how a variable list names, finds, reuses and places its entries, and how two variables
 * compare. Lists are built bare or through the fixture's `Arguments`, and reuse shows as the same
 * pointer coming back. Locks decide whether an unnamed temporary may be handed out again.
 */
#include "model/variable.h"

#include "model/model_fixture.h"

#include <utility>

namespace {

using Variables = CModelTest;

TEST_F(Variables, AScopeRefusesANameItAlreadyHas)
{
    CVariableList scope;
    const CVariable* first = scope.AddVariable("a", Int(), CVariable::eVarLocal);

    EXPECT_EQ(scope.AddVariable("a", String(), CVariable::eVarMember), nullptr);
    EXPECT_NE(scope.AddVariable("A", Int(), CVariable::eVarLocal), nullptr);
    EXPECT_EQ(scope.GetCount(), 2);
    EXPECT_EQ(scope.FindVariable("a"), first);
    EXPECT_EQ(scope.FindVariable("ab"), nullptr);
}

TEST_F(Variables, TheFirstUnlockedTemporaryIsReused)
{
    CVariableList* scope = Arguments({Int(), Int()});
    CVariable* first = scope->AddTemp(nullptr, CType::eTypeInt);
    EXPECT_STREQ(first->GetNameText(), "$2");
    EXPECT_EQ(first->GetKind(), CVariable::eVarLocal);

    first->Lock();
    first->Lock();
    first->Unlock();
    // Locks are counted: two less one unlock leave one, so `$2` stays taken. The new name comes
    // from the three entries before it.
    EXPECT_STREQ(scope->AddTemp(nullptr, CType::eTypeInt)->GetNameText(), "$3");

    first->Unlock();
    // `$3` is unlocked too, so the earlier entry wins, and it keeps its integer type though a
    // string was asked for.
    EXPECT_EQ(scope->AddTemp(nullptr, CType::eTypeString), first);
    EXPECT_TRUE(first->IsTypeKind(CType::eTypeInt));
}

TEST_F(Variables, ANamedTemporaryIsMadeOnce)
{
    CVariableList scope;
    CVariable* named = scope.AddTemp("$Named", CType::eTypeString);
    named->Lock();

    EXPECT_EQ(scope.AddTemp("$Named", CType::eTypeInt), named);
    EXPECT_TRUE(named->IsTypeKind(CType::eTypeString));
}

TEST_F(Variables, EachTakesOneWord)
{
    CVariableList* list = Arguments({Int(), Class("unit"), ArrayOf(Class("unit"))});

    EXPECT_EQ(list->GetDataSize(), 12);
    // Offsets are in bytes, the start in words: 2 * 4 = 8 up to 4 * 4 = 16. The result counts the
    // words taken.
    EXPECT_EQ(list->AssignOffsets(2), 3);
    EXPECT_EQ(list->GetAt(0)->GetOffset(), 8);
    EXPECT_EQ(list->GetAt(2)->GetOffset(), 16);
    EXPECT_TRUE(list->IsObjectAt(1));
    EXPECT_FALSE(list->IsObjectAt(2));
}

TEST_F(Variables, SameStorageIgnoresOnlyTheName)
{
    const CVariable variable("a", Int(), CVariable::eVarLocal);
    const CVariable renamed("b", Int(), CVariable::eVarLocal);
    EXPECT_TRUE(variable.IsSameStorage(&renamed));
    EXPECT_FALSE(variable.IsEqual(&renamed));

    CVariable moved("a", Int(), CVariable::eVarLocal);
    EXPECT_TRUE(variable.IsEqual(&moved));
    moved.SetOffset(4);
    const CVariable member("a", Int(), CVariable::eVarMember);
    const CVariable text("a", String(), CVariable::eVarLocal);
    // Each differs from `variable` in one respect: offset, kind or type.
    for (const CVariable* other : {&std::as_const(moved), &member, &text})
        EXPECT_FALSE(variable.IsSameStorage(other) || variable.IsEqual(other));
}

} // namespace

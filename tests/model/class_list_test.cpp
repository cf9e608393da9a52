#include "model/class_list.h"

#include "model/model_fixture.h"

namespace {

using ClassList = CModelTest;

TEST_F(ClassList, FindsClassesByNameAndArraysByElement)
{
    CType* unit = ListedClass("unit");
    CType* tank = ListedClass("tank", unit);
    CType* ints = ArrayOf(Int());
    CType* units = ArrayOf(unit);
    g_ClassList.Add(ints);
    g_ClassList.Add(units);

    EXPECT_EQ(FindClass("tank"), tank);
    EXPECT_EQ(FindClass("Tank"), nullptr);
    EXPECT_EQ(FindArrayClass(Int()), ints);
    EXPECT_EQ(FindArrayClass(unit), units);
    EXPECT_EQ(FindArrayClass(tank), nullptr);
    EXPECT_EQ(FindArrayClass(nullptr), nullptr);
}

TEST_F(ClassList, AClassIsCompatibleWithItselfAndItsListedBases)
{
    CType* unlisted = Class("$Object");
    CType* unit = ListedClass("unit", unlisted);
    CType* tank = ListedClass("tank", unit);
    CType* civil = ListedClass("civil", tank);
    CType* saboteur = ListedClass("saboteur", tank);

    EXPECT_TRUE(IsClassCompatible(unit, unit));
    EXPECT_TRUE(IsClassCompatible(unit, civil));
    EXPECT_TRUE(IsClassCompatible(unit, Class("civil")));
    EXPECT_FALSE(IsClassCompatible(civil, unit));
    EXPECT_FALSE(IsClassCompatible(civil, saboteur));
    EXPECT_FALSE(IsClassCompatible(unlisted, unit));
    EXPECT_FALSE(IsClassCompatible(unit, Class("stranger", unit)));
    EXPECT_FALSE(IsClassCompatible(nullptr, unit));
    EXPECT_FALSE(IsClassCompatible(unit, nullptr));
}

} // namespace

#include "builtins/tables/tables.h"

namespace Builtins {
namespace {

// clang-format off
// All six array classes have these members. A row shows its distance from the class's first native id.
constexpr CMemberRow kMembers[] = {
    {0,  "SortWithKeys", Void, {IntArray, Int, Int}, Method},
    {1,  "Sort",         Void, {Int}, Method},
    {2,  "Copy",         Void, {Self}, Method},
    {3,  "Append",       Int,  {Self}, Method},
    {4,  "RemoveAt",     Void, {Int}, Method},
    {5,  "InsertAt",     Void, {Int, Element}, Method},
    {6,  "SetAtGrow",    Void, {Int, Element}, Method},
    {7,  "Add",          Int,  {Element}, Method},
    {8,  "RemoveAll",    Void, {}, Method},
    {9,  "SetSize",      Void, {Int}, Method},
    {10, "GetSize",      Int,  {}, Method},
    {11, "Exist",        Int,  {}, Method},

    // These change the array variable itself, so they cannot be called on an argument.
    {12, "Delete", Void, {}, Method | ArrayOperation},
    {13, "Create", Void, {Int}, Method | ArrayOperation},

    // Generated code calls these to drop and save an array, and to write and read an element.
    {14, "$Delete",    Void,    {Self}, Static},
    {15, "$Serialize", Void,    {Self}, Static},
    {16, "$SetAt",     Void,    {Self, Int, Element}, Static},
    {17, "$GetAt",     Element, {Self, Int}, Static},
};
// clang-format on

constexpr CClassTables kIntArray = {IntArray, {{kMembers, 2770}}};
constexpr CClassTables kUnitArray = {UnitArray, {{kMembers, 2788}}};
constexpr CClassTables kUnitExArray = {UnitExArray, {{kMembers, 2806}}};
constexpr CClassTables kPUnitArray = {PUnitArray, {{kMembers, 2824}}};
constexpr CClassTables kPlatoonArray = {PlatoonArray, {{kMembers, 2842}}};
constexpr CClassTables kHumanArray = {HumanArray, {{kMembers, 2860}}};

} // namespace

void CreateArrayClasses(CLibraryBuilder& library)
{
    library.Register<kIntArray>();
    library.Register<kUnitArray>();
    library.Register<kUnitExArray>();
    library.Register<kPUnitArray>();
    library.Register<kPlatoonArray>();
    library.Register<kHumanArray>();
}

} // namespace Builtins

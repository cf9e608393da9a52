/*
 * Describes the class that holds the orders a unit or platoon script may handle, and registers it.
 * It has three kinds of members: four functions with the native ids 14 to 17, commands numbered
 * from 2 to 135, and constants for target searches, ranges and cannons. Native ids and command
 * numbers are separate sequences, so 14 is both ChangedCommandValue and Patrol. The functions have
 * no flags, which means that they get the implicit object argument and may not be called as
 * object.Name(...). There are no events, so that list is left out and stays empty.
 */
#include "builtins/tables/tables.h"

namespace Builtins {
namespace {

// clang-format off
// $AddRef and $Release take a unit here, so these are not the usual lifetime functions.
constexpr CMemberRow kFunctions[] = {
    {14, "ChangedCommandValue", Void, {}},
    {15, "$Serialize",          Void, {CommandObject}},
    {16, "$AddRef",             Void, {Unit}},
    {17, "$Release",            Void, {Unit}},
};

// A script for a platoon or for any kind of unit may handle these orders.
constexpr CMemberRow kCommands[] = {
    {2,  "__NULL__",                 Int, {}},
    {3,  "Initialize",               Int, {}},
    {4,  "Uninitialize",             Int, {}},
    {5,  "Stop",                     Int, {}},
    {6,  "Land",                     Int, {}},
    {7,  "Move",                     Int, {Int, Int, Int}},
    {8,  "TurnByAngle",              Int, {Int}},
    {9,  "MoveToSpecialDestination", Int, {Int, Int, Int}},
    {10, "Attack",                   Int, {Unit}},
    {11, "AttackOnPoint",            Int, {Int, Int, Int}},
    {12, "Escort",                   Int, {Unit}},
    {13, "HoldPosition",             Int, {}},
    {14, "Patrol",                   Int, {Int, Int, Int}},
    {15, "Repair",                   Int, {Unit}},
    {16, "SetUpgradeWeapons",        Int, {Int}},
    {17, "SetUpgradeChasis",         Int, {Int}},
    {18, "SetRepairMode",            Int, {Int}},
    {19, "SetConvertMode",           Int, {Int}},
    {20, "SetUpgradeMode",           Int, {Int}},
    {21, "Enter",                    Int, {Unit}},
    {22, "SupplyAmmo",               Int, {}},
    {23, "RecycleUnit",              Int, {}},
    {24, "SiegeMode",                Int, {Int}},
    {25, "MoveOnHuman",              Int, {Unit}},
    {26, "ExitCrew",                 Int, {}},
    {27, "ExitSingleCrew",           Int, {}},

    {28, "BuildBuilding",     Int, {Int, Int, Int, Int, Int}},
    {29, "BuildTrench",       Int, {Int, Int, Int, Int, Int, Int}},
    {30, "BuildFlatTerrain",  Int, {Int, Int, Int, Int, Int, Int}},
    {31, "BuildWall",         Int, {Int, Int, Int, Int, Int, Int}},
    {32, "BuildRoad",         Int, {Int, Int, Int, Int, Int, Int}},
    {33, "BuildWideBridge",   Int, {Int, Int, Int, Int, Int, Int}},
    {34, "BuildNarrowBridge", Int, {Int, Int, Int, Int, Int, Int}},
    {35, "MineTerrainClose",  Int, {Int, Int, Int, Int, Int, Int}},
    {36, "MineTerrainMedium", Int, {Int, Int, Int, Int, Int, Int}},
    {37, "MineTerrainFar",    Int, {Int, Int, Int, Int, Int, Int}},
    {38, "MineTerrainLine",   Int, {Int, Int, Int, Int, Int, Int}},

    {39, "MoveToSupplyCenterForLoading", Int, {Unit}},
    {40, "MovingBuildingToSiegeMode",    Int, {}},
    {41, "EnterCrewObject",              Int, {Unit}},
    {42, "EnterSingleCrewObject",        Int, {Unit}},
    {43, "MergeWithHumanSquad",          Int, {Unit}},
    {44, "MergeSingleWithHumanSquad",    Int, {Unit}},
    {45, "MergeParachutistSquad",        Int, {}},
    {46, "DivideHumanSquad",             Int, {}},
    {47, "DivideSingleHumanSquad",       Int, {}},
    {48, "DivideHumanFromHumanSquad",    Int, {Int}},
    {49, "Crawl",                        Int, {}},
    {50, "ExitPassengers",               Int, {}},
    {51, "ExitSinglePassenger",          Int, {}},
    {52, "PutBuilding",                  Int, {Int, Int, Int, Int}},
    {53, "TakeBuilding",                 Int, {Unit}},

    {54, "SetLights",             Int, {Int}},
    {55, "SetAttackMode",         Int, {Int}},
    {56, "SetMovementMode",       Int, {Int}},
    {57, "DisposePlatoon",        Int, {}},
    {58, "AddUnitToPlatoon",      Int, {PUnit}},
    {59, "RemoveUnitFromPlatoon", Int, {PUnit}},
    {60, "RotateLeft",            Int, {}},
    {61, "RotateRigth",           Int, {}},

    {62,  Numbered("UserNoParam", 0, 9),    Int, {}},
    {72,  Numbered("UserOneParam", 0, 9),   Int, {Int}},
    {82,  Numbered("UserObject", 0, 9),     Int, {Unit}},
    {92,  Numbered("UserPoint", 0, 9),      Int, {Int, Int, Int}},
    {102, Numbered("UserLine", 0, 9),       Int, {Int, Int, Int, Int, Int, Int}},
    {112, Numbered("UserDoubleLine", 0, 9), Int, {Int, Int, Int, Int, Int, Int}},
    {122, Numbered("UserArea", 0, 9),       Int, {Int, Int, Int, Int, Int, Int}},

    {132, "SpecialNextAngle",            Int, {}},
    {133, "SpecialPrevAngle",            Int, {}},
    {134, "SpecialChangeUnitsScript",    Int, {}},
    {135, "SpecialSetMoveFormationMode", Int, {Int}},
};

// Four separate groups share this table, and each starts again at 0x1: that value is
// findTargetWater, findEnemyUnit, findNearestUnit and findDestinationCivilUnit alike. A value
// therefore has a meaning only within its group, and bits of different groups must not be joined.
// Within a group they can be: findTargetFlying with findTargetTank gives 0x12.
// findDestinationAnyUnit is the union of the four bits before it (0x1 + 0x2 + 0x4 + 0x8 = 0xF), so
// a new destination bit would have to be added to it as well.
constexpr CConstantRow kTargetSearches[] = {
    // findTargetAnyObject unites the six bits before it, which leaves out walls and ruins.
    {"findTargetWater",        0x1},
    {"findTargetFlying",       0x2},
    {"findTargetGround",       0x4},
    {"findTargetBuilding",     0x8},
    {"findTargetTank",         0x10},
    {"findTargetHuman",        0x20},
    {"findTargetAnyObject",    0x3F},
    {"findTargetWall",         0x100},
    {"findTargetBuildingRuin", 0x200},

    {"findEnemyUnit",   0x1},
    {"findAllyUnit",    0x2},
    {"findNeutralUnit", 0x4},
    {"findOurUnit",     0x8},

    {"findNearestUnit",   0x1},
    {"findWeakestUnit",   0x2},
    {"findStrongestUnit", 0x4},
    {"findDisabledUnit",  0x8},
    {"findSickestUnit",   0x10},

    {"findDestinationCivilUnit",    0x1},
    {"findDestinationArmedUnit",    0x2},
    {"findDestinationRepairerUnit", 0x4},
    {"findDestinationSupplyUnit",   0x8},
    {"findDestinationAnyUnit",      0xF},
};

// These are plain numbers and not bits, unlike the searches above: 1 joined with 2 would give 3,
// which is inRangeBadAngleBeta. Compare them for equality. Only the last value, 5, names a good
// hit, so a test for nonzero would also accept the four bad cases from 1 to 4.
constexpr CConstantRow kRanges[] = {
    {"notInRange",           0},
    {"inRangeTooClose",      1},
    {"inRangeBadAngleAlpha", 2},
    {"inRangeBadAngleBeta",  3},
    {"inRangeBadHit",        4},
    {"inRangeGoodHit",       5},
};

// Two independent enumerations, both counting from 0, so 2 is endCannonFireNoAmmo in the first and
// cannonTypeCannon in the second. A new name in the first group does not move the values of the
// second, since every row states its own.
constexpr CConstantRow kCannons[] = {
    {"endCannonFireNoTarget",   0},
    {"endCannonFireNotInRange", 1},
    {"endCannonFireNoAmmo",     2},

    {"cannonTypeNone",            0},
    {"cannonTypeMachine",         1},
    {"cannonTypeCannon",          2},
    {"cannonTypeRocket",          3},
    {"cannonTypeAutoRocket",      4},
    {"cannonTypeBallisticRocket", 5},
    {"cannonTypeV1Rocket",        6},
    {"cannonTypeAntiRocket",      7},
    {"cannonTypeFlare",           8},
    {"cannonTypeDropBomb",        9},
    {"cannonTypeBomb",            10},
    {"cannonTypeLaser",           11},
};
// clang-format on

constexpr CClassTables kCommandObject = {
    .m_nClass = CommandObject,
    .m_Functions = {{kFunctions}},
    .m_Commands = kCommands,
    .m_Constants = {kTargetSearches, kRanges, kCannons},
};

} // namespace

// Register works out the array sizes during the build. A row without a run counts as one, so this
// table gives 4 functions and 23 + 6 + 15 = 44 constants. The commands are not part of these
// counts.
void CreateCommandObjectClass(CLibraryBuilder& library)
{
    // The function rows start at 14 and end at 17, so the build passes only if kClasses has this
    // class start at 14 and the next one at 18. A fifth function would move the ids of all later
    // classes.
    library.Register<kCommandObject>();
}

} // namespace Builtins

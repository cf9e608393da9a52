/*
 * Holds function rows that are finished by the class that uses them, and two helpers that turn the
 * rows into a block for that class. A row leaves open its native id, which is the first id plus
 * its position, and in places a type, written as Self or Target. The helpers run while a class's
 * constexpr tables are built. A longer block moves ids in each class that places it: one more
 * command row at the end would get 351 + 113 = 464 in the platoon class, which DistanceTo already
 * has.
 */
#pragma once

#include "builtins/rows.h"

// The blocks of functions that several classes share. A row shows its position in the block; the class that
// places the block gives the native id of position 0.
namespace Builtins {

// clang-format off
// Generated code calls these to save, hold and drop a value of the class.
inline constexpr CMemberRow kLifetimeFunctions[] = {
    {0, "$Serialize", Void, {Self}},
    {1, "$AddRef",    Void, {Self}},
    {2, "$Release",   Void, {Self}},
};

// These give an order to a platoon, a unitex or a punit. Target is unitex for the first two, unit for punit.
inline constexpr CMemberRow kCommandMethods[] = {
    {0, "CommandBuildingSetGateMode",     Void, {Int}, Method},
    {1, "CommandBuildingToMobileMode",    Void, {}, Method},
    {2, "CommandBuildingAutodestruction", Void, {}, Method},
    {3, "CommandBuildingSpyFlight",       Void, {Int, Int, Int}, Method},
    {4, "CommandBuildingBombingAttack",   Void, {Int, Int, Int}, Method},
    {5, "CommandSoldBuilding",            Void, {}, Method},
    {6, "CommandBuildingTurnOnOff",       Void, {Int}, Method},

    {7,  Numbered("CommandUserArea", 9, 0),       Void, {Int, Int, Int, Int, Int, Int}, Method},
    {17, Numbered("CommandUserDoubleLine", 9, 0), Void, {Int, Int, Int, Int, Int, Int}, Method},
    {27, Numbered("CommandUserLine", 9, 0),       Void, {Int, Int, Int, Int, Int, Int}, Method},
    {37, Numbered("CommandUserPoint", 9, 0),      Void, {Int, Int, Int}, Method},
    {47, Numbered("CommandUserObject", 9, 0),     Void, {Target}, Method},
    {57, Numbered("CommandUserNoParam", 9, 0),    Void, {}, Method},

    {67, "CommandRotatePlatoonRight",           Void, {}, Method},
    {68, "CommandRotatePlatoonLeft",            Void, {}, Method},
    {69, "CommandDisposePlatoon",               Void, {}, Method},
    {70, "CommandSetMovementMode",              Void, {Int}, Method},
    {71, "CommandSetAttackMode",                Void, {Int}, Method},
    {72, "CommandSetLights",                    Void, {Int}, Method},
    {73, "CommandExitSinglePassengers",         Void, {}, Method},
    {74, "CommandExitPassengers",               Void, {}, Method},
    {75, "CommandCrawl",                        Void, {}, Method},
    {76, "CommandDivideHumanFromHumanSquad",    Void, {Int}, Method},
    {77, "CommandDivideSingleHumanSquad",       Void, {}, Method},
    {78, "CommandDivideHumanSquad",             Void, {}, Method},
    {79, "CommandMergeSingleWithHumanSquad",    Void, {Target}, Method},
    {80, "CommandMergeWithHumanSquad",          Void, {Target}, Method},
    {81, "CommandEnterSingleCrewObject",        Void, {Target}, Method},
    {82, "CommandEnterCrewObject",              Void, {Target}, Method},
    {83, "CommandMovingBuildingToSiegeMode",    Void, {}, Method},
    {84, "CommandMoveToSupplyCenterForLoading", Void, {Target}, Method},

    {85, "CommandMineTerrainLine",   Void, {Int, Int, Int, Int, Int, Int}, Method},
    {86, "CommandMineTerrainFar",    Void, {Int, Int, Int, Int, Int, Int}, Method},
    {87, "CommandMineTerrainMedium", Void, {Int, Int, Int, Int, Int, Int}, Method},
    {88, "CommandMineTerrainClose",  Void, {Int, Int, Int, Int, Int, Int}, Method},
    {89, "CommandBuildNarrowBridge", Void, {Int, Int, Int, Int, Int, Int}, Method},
    {90, "CommandBuildWideBridge",   Void, {Int, Int, Int, Int, Int, Int}, Method},
    {91, "CommandBuildRoad",         Void, {Int, Int, Int, Int, Int, Int}, Method},
    {92, "CommandBuildWall",         Void, {Int, Int, Int, Int, Int, Int}, Method},
    {93, "CommandBuildFlatTerrain",  Void, {Int, Int, Int, Int, Int, Int}, Method},
    {94, "CommandBuildTrench",       Void, {Int, Int, Int, Int, Int, Int}, Method},

    {95,  "CommandExitSingleCrew",           Void, {}, Method},
    {96,  "CommandExitCrew",                 Void, {}, Method},
    {97,  "CommandMoveOnHuman",              Void, {Target}, Method},
    {98,  "CommandSiegeMode",                Void, {Int}, Method},
    {99,  "CommandRecycleUnit",              Void, {}, Method},
    {100, "CommandSupplyAmmo",               Void, {}, Method},
    {101, "CommandEnter",                    Void, {Target}, Method},
    {102, "CommandRepair",                   Void, {Target}, Method},
    {103, "CommandPatrol",                   Void, {Int, Int, Int}, Method},
    {104, "CommandHoldPosition",             Void, {}, Method},
    {105, "CommandEscort",                   Void, {Target}, Method},
    {106, "CommandAttackOnPoint",            Void, {Int, Int, Int}, Method},
    {107, "CommandAttack",                   Void, {Target}, Method},
    {108, "CommandMoveToSpecialDestination", Void, {Int, Int, Int}, Method},
    {109, "CommandTurnByAngle",              Void, {Int}, Method},
    {110, "CommandMove",                     Void, {Int, Int, Int}, Method},
    {111, "CommandLand",                     Void, {}, Method},
    {112, "CommandStop",                     Void, {}, Method},
};
// clang-format on

constexpr CMemberBlock Lifetime(int firstId)
{
    // No target is passed, because the rows of this block use Self and not Target. The block fills
    // three ids from firstId on: 510 gives $Serialize 510, $AddRef 511 and $Release 512.
    // Reordering the rows' positions would change these ids for each class that calls this.
    return {kLifetimeFunctions, firstId};
}

// The caller must keep 113 ids free from firstId on, more than the number of rows written, because
// a Numbered row stands for ten positions. CommandUserArea starts at 7 and the next row at 17, so
// with a first id of 351 it covers 358 to 367. The last position is 112, which makes 463 the last
// id in that case.
constexpr CMemberBlock CommandMethods(int firstId, EType target)
{
    // The target becomes the parameter type of the rows that say Target. With UnitEx and 351,
    // CommandAttack at position 107 has id 458 and takes a unitex. A class whose commands act on
    // another type passes that type and needs no second list; rows without Target, such as
    // CommandStop, are the same for each caller.
    return {kCommandMethods, firstId, target};
}

} // namespace Builtins

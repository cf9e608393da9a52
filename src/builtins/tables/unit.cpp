/*
 * Describes the Unit class to the library builder: its functions, its events and the named
 * constants that go with it. Function and event rows share one notation but go into separate
 * members of a single CClassTables constant, which CreateUnitClass registers in one call. Function
 * rows run without a gap from 18 to 169 and are followed by the Lifetime number 170, while event
 * rows have the numbers 0 to 13. A name may occur more than once with different parameters, as
 * FindArtefact does at 52 and 53, so a row is identified by its number and signature and not by
 * its name alone.
 */
#include "builtins/tables/tables.h"

#include "builtins/tables/shared_constants.h"
#include "builtins/tables/shared_members.h"

namespace Builtins {
namespace {

// clang-format off
// A unit is one object of the game under the control of a script.
constexpr CMemberRow kFunctions[] = {
    {18, "GetTargetPriorities",             Int,   {}},
    {19, "GetHuman",                        Human, {Int}, Method},
    {20, "GetFoundRecycleDestinationZ",     Int,   {}},
    {21, "GetFoundRecycleDestinationY",     Int,   {}},
    {22, "GetFoundRecycleDestinationX",     Int,   {}},
    {23, "FindRecycleDestination",          Int,   {}},
    {24, "SetEventOnGetTarget",             Unit,  {}, Method},
    {25, "GetRemovedHumanSquadEnterObject", Unit,  {}, Method},
    {26, "HaveWorkingCrew",                 Int,   {}},
    {27, "EndMovingToSpecialDestination",   Void,  {}},
    {28, "BlowUp",                          Void,  {}},
    {29, "FindBuildingNext",                Unit,  {Int}},
    {30, "FindBuilding",                    Unit,  {Int}},
    {31, "IsWorkingSupplyCenterInPoint",    Int,   {Int, Int, Int}},
    {32, "IsOnWorkingSupplyCenter",         Int,   {}},
    {33, "MessageTalk",                     Void,  {Int}},
    {34, "HavePersonalShadow",              Int,   {}},
    {35, "HaveShadow",                      Int,   {}},
    {36, "HaveScreamer",                    Int,   {}},
    {37, "HaveRadar",                       Int,   {}},
    {38, "HavePersonalBanner",              Int,   {}},
    {39, "HaveBanner",                      Int,   {}},

    // These search for supply centres, artefacts and targets.
    {40, "GetCurrSupplyCenterAssemblyPositionZ", Int,  {}},
    {41, "GetCurrSupplyCenterAssemblyPositionY", Int,  {}},
    {42, "GetCurrSupplyCenterAssemblyPositionX", Int,  {}},
    {43, "GetFoundSupplyCenterPlaceZ",           Int,  {}},
    {44, "GetFoundSupplyCenterPlaceY",           Int,  {}},
    {45, "GetFoundSupplyCenterPlaceX",           Int,  {}},
    {46, "FindSupplyCenterPlace",                Int,  {}},
    {47, "IsAllowingWithdraw",                   Int,  {}},
    {48, "AllowScriptWithdraw",                  Void, {Int}},

    {49, "GetFoundArtefactZ", Int, {}},
    {50, "GetFoundArtefactY", Int, {}},
    {51, "GetFoundArtefactX", Int, {}},
    {52, "FindArtefact",      Int, {Int, Int}},
    {53, "FindArtefact",      Int, {Int}},

    {54, "FindClosestEnemyUnitOrBuilding", Unit, {Int, Int}},
    {55, "FindClosestEnemyEx",             Unit, {Int, Int}},
    {56, "FindClosestEnemy",               Unit, {}},
    {57, "EndEnumTargetsArray",            Void, {}},
    {58, "GetNextTarget",                  Unit, {}},
    {59, "StartEnumTargetsArray",          Int,  {}},
    {60, "GetTargetsCount",                Int,  {}},
    {61, "SortFoundTargetsArray",          Void, {}},
    {62, "BuildTargetsArray",              Void, {Int, Int, Int, Int, Int, Int, Int, Int}},
    {63, "BuildTargetsArray",              Void, {Int, Int, Int, Int}},
    {64, "FindTarget",                     Unit, {Int, Int, Int, Int, Int}},

    {65, "GetAngleToPoint",      Int,  {Int, Int, Int}},
    {66, "GetAngleToTarget",     Int,  {Unit}},
    {67, "SetSecondPatrolPoint", Void, {Int, Int, Int}},
    {68, "SetTargetObject",      Void, {Unit}},
    {69, "ClearAttacker",        Void, {}, Method},
    {70, "GetLatestAttacker",    Unit, {}, Method},
    {71, "GetAttacker",          Unit, {}, Method},
    {72, "SendSupplyRequest",    Void, {}},
    {73, "CanBeTransported",     Int,  {}, Method},
    {74, "IsOnGround",           Int,  {}, Method},
    {75, "IsFreePoint",          Int,  {Int, Int, Int}},
    {76, "SetLightsMode",        Void, {Int}},

    // These tell where the unit is and what state it is in.
    {77, "GetMoveTargetZ",       Int, {}},
    {78, "GetMoveTargetY",       Int, {}},
    {79, "GetMoveTargetX",       Int, {}},
    {80, "GetStopLocationAngle", Int, {}},
    {81, "GetStopLocationZ",     Int, {}},
    {82, "GetStopLocationY",     Int, {}},
    {83, "GetStopLocationX",     Int, {}},
    {84, "GetAngle",             Int, {}, Method},
    {85, "GetLocationZ",         Int, {}, Method},
    {86, "GetLocationY",         Int, {}, Method},
    {87, "GetLocationX",         Int, {}, Method},
    {88, "GetMaxHP",             Int, {}, Method},
    {89, "GetHP",                Int, {}, Method},
    {90, "IsDisabled",           Int, {}, Method},
    {91, "IsLive",               Int, {}, Method},
    {92, "CanExitCrew",          Int, {}},
    {93, "CanEnterSiegeModeNow", Int, {}},
    {94, "IsInSiegeMode",        Int, {}},
    {95, "IsExitingCrew",        Int, {}},
    {96, "IsGettingSupply",      Int, {}},
    {97, "IsMoving",             Int, {}, Method},

    // A function whose name begins with Call starts an action.
    {98,  "CallExEndSiegeMode",          Void, {}},
    {99,  "CallExBeginSiegeMode",        Void, {}},
    {100, "CallExitCrew",                Void, {Int}},
    {101, "CallGetFlyingSupply",         Void, {}},
    {102, "CallTurnToAngle",             Void, {Int}},
    {103, "CallLand",                    Void, {}},
    {104, "CallStopMoving",              Void, {}},
    {105, "CallMoveInsideObject",        Void, {Unit}},
    {106, "CallMoveCountFields",         Void, {Int, Int, Int, Int}},
    {107, "CallMoveOneField",            Void, {Int, Int, Int}},
    {108, "CallMoveHighToPointForce",    Void, {Int, Int, Int}},
    {109, "CallMoveHighToPoint",         Void, {Int, Int, Int}},
    {110, "CallMoveLowToPointForce",     Void, {Int, Int, Int}},
    {111, "CallMoveLowToPoint",          Void, {Int, Int, Int}},
    {112, "CallMoveAndLandToPointForce", Void, {Int, Int, Int}},
    {113, "CallMoveAndLandToPoint",      Void, {Int, Int, Int}},
    {114, "CallMoveToPointForce",        Void, {Int, Int, Int}},
    {115, "CallMoveToPoint",             Void, {Int, Int, Int}},

    {116, "GetUnitRef",        Unit,   {}, Method},
    {117, "IsUpdate",          Int,    {String}, Method},
    {118, "GetUnitName",       String, {}, Method},
    {119, "SetUnitName",       Void,   {String}, Method},
    {120, "GetBuildingTypeEx", Int,    {}, Method},
    {121, "GetBuildingType",   Int,    {}, Method},
    {122, "IsPlayer",          Int,    {Int}, Static},
    {123, "GetAlphaAngle",     Int,    {}, Method},

    {124, "DistanceHiRes3DToEx", Int, {Unit}, Method},
    {125, "DistanceHiResToEx",   Int, {Unit}, Method},
    {126, "DistanceToEx",        Int, {Unit}, Method},
    {127, "DistanceHiRes3DTo",   Int, {Unit}, Method},
    {128, "DistanceHiResTo",     Int, {Unit}, Method},
    {129, "DistanceTo",          Int, {Unit}, Method},
    {130, "DistanceHiRes3DTo",   Int, {Int, Int}, Method},
    {131, "DistanceHiResTo",     Int, {Int, Int}, Method},
    {132, "DistanceTo",          Int, {Int, Int}, Method},

    // These give the bounds of the game and of the world.
    {133, "GetGameBottom",  Int, {}},
    {134, "GetGameRight",   Int, {}},
    {135, "GetGameTop",     Int, {}},
    {136, "GetGameLeft",    Int, {}},
    {137, "GetWorldBottom", Int, {}},
    {138, "GetWorldRight",  Int, {}},
    {139, "GetWorldTop",    Int, {}},
    {140, "GetWorldLeft",   Int, {}},

    // These tell the unit's side and how it stands to others.
    {141, "IsVisible",          Int, {Unit}},
    {142, "IsAlliance",         Int, {Unit}},
    {143, "IsNeutral",          Int, {Unit}},
    {144, "IsEnemy",            Int, {Unit}},
    {145, "GetResourcesCount",  Int, {Int, Int, Int}},
    {146, "IsResourceInPoint",  Int, {Int, Int, Int}},
    {147, "IsBlackFog",         Int, {Int, Int, Int}},
    {148, "GetPlayerSideColor", Int, {}, Method},
    {149, "GetSideColor",       Int, {}, Method},

    {150, "HaveEmptyCall", Int,  {}},
    {151, "NextCommand",   Void, {Int}},
    {152, "IsFroozen",     Int,  {}, Method},
    {153, "CallFreeze",    Void, {Int}},

    // These test what kind of object the unit is.
    {154, "IsTrain",          Int, {}, Method},
    {155, "IsPassive",        Int, {}, Method},
    {156, "IsTransporter",    Int, {}, Method},
    {157, "IsHumanSquad",     Int, {}, Method},
    {158, "IsSaboteur",       Int, {}, Method},
    {159, "IsMovingBuilding", Int, {}, Method},
    {160, "IsSupplier",       Int, {}, Method},
    {161, "IsSapper",         Int, {}, Method},
    {162, "IsRepairer",       Int, {}, Method},
    {163, "IsBuilder",        Int, {}, Method},
    {164, "IsHelicopter",     Int, {}, Method},
    {165, "IsLandUnit",       Int, {}, Method},
    {166, "IsLandTarget",     Int, {}, Method},
    {167, "IsBuilding",       Int, {}, Method},

    {168, "GetIFFNumber", Int, {}, Method},
    {169, "GetIFF",       Int, {}, Method},
};

// Event rows use the same layout as function rows, but none of them gives a kind such as Method or
// Static, and no Lifetime entry follows them. The result type is Int for numbers 0 to 12. Only
// OnGetTarget, number 13, returns a Unit, the same result type as the function
// SetEventOnGetTarget. Parameters are part of the row too: OnCannonFoundTarget receives a Unit,
// OnCannonEndFire an Int, and OnHit nothing. Cannon events stand here and not with the tank, whose
// table lists functions but no events. A new event would continue at 14, since renumbering would
// give existing names different numbers.
constexpr CMemberRow kEvents[] = {
    {0,  "OnHit",                               Int,  {}},
    {1,  "OnCannonLowAmmo",                     Int,  {}},
    {2,  "OnCannonNoAmmo",                      Int,  {}},
    {3,  "OnCannonFoundTarget",                 Int,  {Unit}},
    {4,  "OnCannonEndFire",                     Int,  {Int}},
    {5,  "OnFreezeForSupplyOrRepair",           Int,  {Int}},
    {6,  "OnStartCamouflagedForPrevCrewPlayer", Int,  {Int}},
    {7,  "OnEndCamouflagedForPrevCrewPlayer",   Int,  {}},
    {8,  "OnTransported",                       Int,  {Int}},
    {9,  "OnConvertedToNewPlayer",              Int,  {}},
    {10, "CheckFreeSupplier",                   Int,  {}},
    {11, "CanAddNewRequestDirectly",            Int,  {}},
    {12, "CheckSupplingUnits",                  Int,  {}},
    {13, "OnGetTarget",                         Unit, {}},
};
// clang-format on

constexpr CClassTables kUnit = {
    .m_nClass = Unit,
    .m_Functions = {{kFunctions}, Lifetime(170)},
    .m_Events = kEvents,
    .m_Constants = {kBuildingKinds, kArtefactBits, kLightModes, kEmptyCrewNumber},
};

} // namespace

// Makes the private tables above reachable from outside through the declaration in tables.h. The
// definition must keep the namespace and parameter type of that declaration: with a different
// parameter it would be a separate overload, and a caller of the declared function would fail to
// link. The builder is taken by reference, so the registration acts on the caller's own object,
// and nothing is returned.
void CreateUnitClass(CLibraryBuilder& library)
{
    // One call covers functions, events and constants together, because kUnit refers to all of
    // them. A row added to kFunctions or kEvents therefore needs no change here, but a whole new
    // table must first be named in kUnit. For functions, the Lifetime number has to move as well:
    // the 152 rows from 18 give 18 + 152 = 170, and one more row would take 170 for itself. That
    // would also disturb the tank's rows, which begin at 173. As a template argument, kUnit has to
    // be a compile-time constant, and so do the tables it is built from.
    library.Register<kUnit>();
}

} // namespace Builtins

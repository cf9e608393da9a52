/*
 * Describes the script-visible members of the tank class and of nine more specialised unit
 * classes, and hands them to the library builder. Data flows one way: rows of number, name, result
 * type and parameter types form a function table, a CClassTables constant joins that table to its
 * class and a Lifetime entry, and CreateTankClasses registers the constants one after another.
 * Member numbers form one rising sequence across the whole file, from 173 to the Lifetime number
 * 348, so the classes depend on each other's numbering although they share no rows. No class here
 * fills in an event table, and only the builder adds constants.
 */
#include "builtins/tables/tables.h"

#include "builtins/tables/shared_members.h"

namespace Builtins {
namespace {

// clang-format off
// A tank is any unit with cannons. Each class derived from it plays one special role.
constexpr CMemberRow kTankFunctions[] = {
    {173, "GetAmmoCount",               Int,  {}},
    {174, "HaveCannonsMissingAmmo",     Int,  {}},
    {175, "CanCannonTurnFullAngle",     Int,  {}},
    {176, "GetCannonAngleToPoint",      Int,  {Int, Int, Int}},
    {177, "GetCannonAngleToTarget",     Int,  {Unit}},
    {178, "CanDamageTarget",            Int,  {Unit}, Method},
    {179, "CanCannonDamageHuman",       Int,  {}, Method},
    {180, "CanCannonDamageHP",          Int,  {}, Method},
    {181, "GetCannonHumanDamage",       Int,  {}, Method},
    {182, "GetCannonHPDamage",          Int,  {}, Method},
    {183, "CanCannonFireToGround",      Int,  {}, Method},
    {184, "CanCannonFireToAircraft",    Int,  {}, Method},
    {185, "CannonRequiresSupply",       Int,  {}, Method},
    {186, "StopCannonFire",             Void, {}},
    {187, "IsCannonsAutoFire",          Int,  {}},
    {188, "SetCannonsAutoFire",         Void, {Int}},
    {189, "IsPointInCannonRange",       Int,  {Int, Int, Int}},
    {190, "IsTargetInCannonRange",      Int,  {Unit}},
    {191, "CannonFireGround",           Void, {Int, Int, Int, Int, Int}},
    {192, "CannonFireToTarget",         Void, {Unit, Int, Int}},
    {193, "GetCannonSightRange",        Int,  {}},
    {194, "GetCannonMinimumShootRange", Int,  {}},
    {195, "GetCannonShootRange",        Int,  {}},
    {196, "GetCannonType",              Int,  {}},
    {197, "GetCannonsCount",            Int,  {}},
};

// A sapper lays mines.
constexpr CMemberRow kSapperFunctions[] = {
    {204, "IsCurrentMineLineAndPoints", Int,  {}},
    {205, "IsCurrentMineAreaFar",       Int,  {}},
    {206, "IsCurrentMineAreaMedium",    Int,  {}},
    {207, "IsCurrentMineAreaClose",     Int,  {}},
    {208, "IsCurrentMineArea",          Int,  {}},
    {209, "NextMinePoint",              Int,  {}},
    {210, "GetCurrMinePointZ",          Int,  {}},
    {211, "GetCurrMinePointY",          Int,  {}},
    {212, "GetCurrMinePointX",          Int,  {}},
    {213, "HaveMinePoints",             Int,  {}},
    {214, "ResetMinePoints",            Void, {}},
    {215, "AddMinePoint",               Int,  {Int, Int, Int}},
    {216, "AddMineLine",                Int,  {Int, Int, Int, Int, Int, Int}},
    {217, "AddMineAreaFar",             Int,  {Int, Int, Int, Int, Int, Int}},
    {218, "AddMineAreaMedium",          Int,  {Int, Int, Int, Int, Int, Int}},
    {219, "AddMineAreaClose",           Int,  {Int, Int, Int, Int, Int, Int}},
    {220, "IsGoodPointForMine",         Int,  {Int, Int, Int}},
    {221, "GetMinesCount",              Int,  {}},
    {222, "HaveMines",                  Int,  {}},
    {223, "IsPuttingMine",              Int,  {}},
    {224, "CallPutMine",                Void, {}},
};

// A repairer works on another unit, so the location and position-test rows take that Unit as their
// first parameter, and the point test adds three Ints after it. The coordinate getters are
// numbered Z, Y, X: 228 is Z and 230 is X. Anyone who reorders them for reading must move the
// number together with the name, or a script's X would be bound to the number of Z.
constexpr CMemberRow kRepairerFunctions[] = {
    {228, "GetOperateOnTargetLocationZ",     Int,  {Unit}},
    {229, "GetOperateOnTargetLocationY",     Int,  {Unit}},
    {230, "GetOperateOnTargetLocationX",     Int,  {Unit}},
    {231, "IsGoodPointForOperateOnTarget",   Int,  {Unit, Int, Int, Int}},
    {232, "IsInGoodPointForOperateOnTarget", Int,  {Unit}},
    {233, "CanBeRepaired",                   Int,  {Unit}},
    {234, "CanRepairBuildings",              Int,  {}},
    {235, "CanRepairTanks",                  Int,  {}},
    {236, "IsRepairing",                     Int,  {}},
    {237, "CallRepair",                      Void, {Unit}},
};

// A supplier brings ammunition to other objects.
constexpr CMemberRow kSupplierFunctions[] = {
    {241, "FindSupplyCenter",                 Unit, {}},
    {242, "CheckCurrentPutSupplyLocation",    Void, {}},
    {243, "IsInGoodCurrentPutSupplyLocation", Int,  {}},
    {244, "GetCurrentPutSupplyPositionZ",     Int,  {}},
    {245, "GetCurrentPutSupplyPositionY",     Int,  {}},
    {246, "GetCurrentPutSupplyPositionX",     Int,  {}},
    {247, "NextObjectForSupply",              Int,  {}},
    {248, "WasCurrentObjectSupplied",         Int,  {}},
    {249, "CanCurrentObjectBeSupplied",       Int,  {}},
    {250, "GetCurrentObjectForSupply",        Unit, {}},
    {251, "GetSupplyCenterAssemblyPositionZ", Int,  {Unit}},
    {252, "GetSupplyCenterAssemblyPositionY", Int,  {Unit}},
    {253, "GetSupplyCenterAssemblyPositionX", Int,  {Unit}},
    {254, "GetSupplyCenterLoadPositionZ",     Int,  {}},
    {255, "GetSupplyCenterLoadPositionY",     Int,  {}},
    {256, "GetSupplyCenterLoadPositionX",     Int,  {}},
    {257, "GetSupplyCenterBuilding",          Unit, {}},
    {258, "SetSupplyCenterBuilding",          Int,  {Unit}},
    {259, "HaveObjectsForSupply",             Int,  {}},
    {260, "IsPuttingAmmo",                    Int,  {}},
    {261, "IsLoadingAmmo",                    Int,  {}},
    {262, "CallPutAmmo",                      Void, {}},
    {263, "CallLoadAmmo",                     Void, {}},
};

// A builder makes buildings and elements of the terrain.
constexpr CMemberRow kBuilderFunctions[] = {
    {267, "NextElementPoint",             Int,  {}},
    {268, "HaveElementsForBuild",         Int,  {}},
    {269, "GetCurrentElementZ",           Int,  {}},
    {270, "GetCurrentElementY",           Int,  {}},
    {271, "GetCurrentElementX",           Int,  {}},
    {272, "RemoveAllElements",            Void, {}},
    {273, "IsGoodElementPointForBuild",   Int,  {Int, Int, Int}},
    {274, "AddElementPoint",              Int,  {Int, Int, Int}},
    {275, "AddElementsLine",              Int,  {Int, Int, Int, Int, Int, Int}},
    {276, "GetCurrentBuildLocationZ",     Int,  {}},
    {277, "GetCurrentBuildLocationY",     Int,  {}},
    {278, "GetCurrentBuildLocationX",     Int,  {}},
    {279, "IsGoodPointForCurrentBuild",   Int,  {Int, Int, Int}},
    {280, "IsInGoodPointForCurrentBuild", Int,  {}},
    {281, "GetCurrentBuildType",          Int,  {}},
    {282, "SetBuildTypeBuildElements",    Void, {Int}},
    {283, "SetBuildTypeBuildBuilding",    Void, {Int, Int, Int, Int, Int}},
    {284, "IsBuildWorking",               Int,  {}},
    {285, "CallBuildCurrentElement",      Void, {}},
    {286, "CallBuildBuilding",            Void, {}},
};

// A constant row pairs a name with its value, and does not draw on the member numbers that the
// function rows use. The values count up from 0 without a gap, and 0 is the name for no build
// type. Int is the type that GetCurrentBuildType returns and SetBuildTypeBuildElements takes, so
// the numbers written here are the ones that matter: inserting a name in the middle and
// renumbering the rest would change what the later names mean.
constexpr CConstantRow kBuildTypes[] = {
    {"buildNone",         0},
    {"buildBuilding",     1},
    {"buildWall",         2},
    {"buildTrench",       3},
    {"buildFlatTerrain",  4},
    {"buildWideBridge",   5},
    {"buildNarrowBridge", 6},
};

// A moving building can go into siege mode.
constexpr CMemberRow kMovingBuildingFunctions[] = {
    {290, "FindClosestSiegeModeTarget", Unit, {}},
    {291, "GetSiegeModeCannonRange",    Int,  {}},
    {292, "IsBuildingToSiegeMode",      Int,  {}},
    {293, "CallBuildingToSiegeMode",    Void, {}},
};

// A squad can crew an object, merge with another squad and divide.
constexpr CMemberRow kHumanSquadFunctions[] = {
    {300, "MakeNewSquadToEnterSingleCrewObject", Void, {Unit}},
    {301, "SetCrawlPosition",                    Void, {}},
    {302, "GetParachutistSquadToMerge",          Unit, {}},
    {303, "IsEndMergingParachutistSquad",        Int,  {}},
    {304, "IsGoodPlaceToMergeWithSquad",         Int,  {Unit, Int, Int, Int}},
    {305, "IsInGoodPlaceToMergeWithSquad",       Int,  {Unit}},
    {306, "GetPlaceToMergeWithSquadZ",           Int,  {}},
    {307, "GetPlaceToMergeWithSquadY",           Int,  {}},
    {308, "GetPlaceToMergeWithSquadX",           Int,  {}},
    {309, "FindPlaceToMergeWithSquad",           Int,  {Unit}},
    {310, "IsGoodPlaceToEnterCrewObject",        Int,  {Unit, Int, Int, Int}},
    {311, "IsInGoodPlaceToEnterCrewObject",      Int,  {Unit}},
    {312, "GetPlaceToEnterCrewObjectZ",          Int,  {}},
    {313, "GetPlaceToEnterCrewObjectY",          Int,  {}},
    {314, "GetPlaceToEnterCrewObjectX",          Int,  {}},
    {315, "FindPlaceToEnterCrewObject",          Int,  {Unit}},
    {316, "CanMergeWithSquad",                   Int,  {Unit}},
    {317, "CanDivideSquad",                      Int,  {}},
    {318, "CanEnterCrewObject",                  Int,  {Unit}},
    {319, "IsMergingWithSquad",                  Int,  {}},
    {320, "IsDividingSquad",                     Int,  {}},
    {321, "IsEnteringCrewObject",                Int,  {}},
    {322, "CallMergeWithSquad",                  Void, {Unit, Int}},
    {323, "CallDivideHumanFromSquad",            Void, {Int}},
    {324, "CallDivideSquad",                     Void, {}},
    {325, "CallEnterCrewObject",                 Void, {Unit, Int}},
};

// A transporter carries passengers and buildings.
constexpr CMemberRow kTransporterFunctions[] = {
    {329, "FailedTakeBuilding",           Void, {Unit}},
    {330, "IsInGoodPlaceToTakeBuilding",  Int,  {Unit}},
    {331, "GetFoundPlaceToTakeBuildingZ", Int,  {}},
    {332, "GetFoundPlaceToTakeBuildingY", Int,  {}},
    {333, "GetFoundPlaceToTakeBuildingX", Int,  {}},
    {334, "FindPlaceToTakeBuilding",      Int,  {Unit}},
    {335, "FailedPutBuilding",            Void, {Int, Int, Int, Int}},
    {336, "IsInGoodPlaceToPutBuilding",   Int,  {Int, Int, Int, Int}},
    {337, "GetFoundPlaceToPutBuildingZ",  Int,  {}},
    {338, "GetFoundPlaceToPutBuildingY",  Int,  {}},
    {339, "GetFoundPlaceToPutBuildingX",  Int,  {}},
    {340, "FindPlaceToPutBuilding",       Int,  {Int, Int, Int, Int}},
    {341, "GetPassengersCount",           Int,  {}},
    {342, "IsTakingBuilding",             Int,  {}},
    {343, "IsPuttingBuilding",            Int,  {}},
    {344, "IsExitingPassengers",          Int,  {}},
    {345, "CallTakeBuilding",             Void, {Unit}},
    {346, "CallPutBuilding",              Void, {Int, Int, Int, Int}},
    {347, "CallExitPassengers",           Void, {Int}},
};
// clang-format on

constexpr CClassTables kTank = {Tank, {{kTankFunctions}, Lifetime(198)}};
// With no rows of its own, this class has just the Lifetime entry in its function list. Its
// number, 201, is three above the 198 of the tank, and the sapper's first row is again three
// higher, at 204. The same step of three separates every Lifetime number in this file from the
// next class's first number.
constexpr CClassTables kCivil = {Civil, {Lifetime(201)}};
// The Lifetime number directly follows the last row of the class: the sapper's rows end at 224, so
// it is 225. A row added to the table would need that number, and would push up everything behind
// it.
constexpr CClassTables kSapper = {Sapper, {{kSapperFunctions}, Lifetime(225)}};
// Ten rows starting at 228 take the numbers up to 237, which leaves 238 for Lifetime and 241 for
// the supplier's first row.
constexpr CClassTables kRepairer = {Repairer, {{kRepairerFunctions}, Lifetime(238)}};
constexpr CClassTables kSupplier = {Supplier, {{kSupplierFunctions}, Lifetime(264)}};
// Designated initialisers let this table give constants without mentioning events: the member that
// is left out takes its default. The language requires the names to stay in the order in which
// CClassTables declares them, so m_Constants has to come after m_Functions. The braces around
// kBuildTypes make a list, which could hold further constant tables.
constexpr CClassTables kBuilder = {
    .m_nClass = Builder,
    .m_Functions = {{kBuilderFunctions}, Lifetime(287)},
    .m_Constants = {kBuildTypes},
};
constexpr CClassTables kMovingBuilding = {MovingBuilding, {{kMovingBuildingFunctions}, Lifetime(294)}};
// Like the civil class, this one lists no functions of its own. The entry still has to be here,
// because its Lifetime number 297 fills the place between the moving building's 294 and the
// squad's first row, 300.
constexpr CClassTables kSaboteur = {Saboteur, {Lifetime(297)}};
// The 26 rows of the squad start at 300, and 300 + 26 gives the 326 used here.
constexpr CClassTables kHumanSquad = {HumanSquad, {{kHumanSquadFunctions}, Lifetime(326)}};
// This is the end of the file's number range: 19 rows from 329 reach 347, and Lifetime takes 348.
// A new class added behind it would, by the spacing used above, start at 351.
constexpr CClassTables kTransporter = {Transporter, {{kTransporterFunctions}, Lifetime(348)}};

} // namespace

// This is the one function of the file with external linkage, while the tables stay private in the
// unnamed namespace. A new class therefore needs both a CClassTables constant above and a Register
// call in this body: a constant without the call compiles but never reaches the library.
void CreateTankClasses(CLibraryBuilder& library)
{
    // The table is passed as a template argument, so it must be a constant expression, which is
    // why the tables above are constexpr. The tank comes first as the base of the others, and the
    // calls then follow the rising member numbers.
    library.Register<kTank>();
    library.Register<kCivil>();
    library.Register<kSapper>();
    library.Register<kRepairer>();
    library.Register<kSupplier>();
    library.Register<kBuilder>();
    library.Register<kMovingBuilding>();
    library.Register<kSaboteur>();
    library.Register<kHumanSquad>();
    library.Register<kTransporter>();
}

} // namespace Builtins

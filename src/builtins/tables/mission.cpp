/*
 * Describes the mission class, with its functions, events, commands and constants, and registers
 * it. The functions fill the native ids 1359 to 2317, and the campaign goes on at 2318. Seven rows
 * with a Tail come first, and each takes 126 ids, one for every list of one to six parameters of
 * two types: 2 + 4 + 8 + 16 + 32 + 64. That is why the first rows are 126 apart and why 2115 is
 * followed by 2241. Most functions have no flags and so get the implicit object argument; only
 * GetUnitExRef and EnableNextMission are static.
 */
#include "builtins/tables/tables.h"

#include "builtins/tables/shared_constants.h"

namespace Builtins {
namespace {

// clang-format off
constexpr CMemberRow kFunctions[] = {
    // Each of these is a family of overloads. The one without a tail has a row of its own further down.
    {1359, "SetToolbarTooltip", Void, {Int, String, Tail}},
    {1485, "SetToolbarTextCol", Void, {Int, Int, String, Tail}},
    {1611, "SetToolbarText",    Void, {Int, String, Tail}},
    {1737, "SetConsoleTextCol", Void, {Int, Int, String, Tail}},
    {1863, "SetConsoleText",    Void, {Int, String, Tail}},
    {1989, "AddBriefing",       Void, {String, String, Tail}},
    {2115, "RegisterGoal",      Void, {Int, String, Tail}},

    {2241, "GetUnitExRef",              UnitEx, {Unit}, Static},
    {2242, "SetUseProductionPoints",    Void,   {Int}},
    {2243, "RegenerateUnitsAmmoInArea", Void,   {Int, Int, Int, Int, Int}},
    {2244, "RegenerateUnitsHPInArea",   Void,   {Int, Int, Int, Int, Int}},
    {2245, "SetGameRect",               Void,   {Int, Int, Int, Int}},
    {2246, "RemoveWorldMapSign",        Void,   {Int, Int, Int}},
    {2247, "AddWorldMapSign",           Void,   {Int, Int, Int, Int, Int}},

    {2248, "StatisticSetSortOrder", Void, {Int, Int, Int}},
    {2249, "StatisticSetUserData",  Void, {Int, Int, Int, Int}},
    {2250, "StatisticAddColumn",    Int,  {Int, String, Int, Int, Int}},
    {2251, "StatisticAddColumn",    Int,  {Int, String, Int, Int}},
    {2252, "StatisticAddColumn",    Int,  {Int, Int, Int, Int, Int}},
    {2253, "StatisticAddColumn",    Int,  {Int, Int, Int, Int}},
    {2254, "StatisticAddColumn",    Int,  {Int, String, Int}},
    {2255, "StatisticAddTab",       Int,  {String, Int, Int}},
    {2256, "StatisticReset",        Void, {}},
    {2257, "SetStatisticBitmap",    Void, {String}},
    {2258, "SetStatisticShowDelay", Void, {Int}},

    {2259, "GetTerrainType",           Int,  {}},
    {2260, "EnableBuildingSounds",     Void, {Int}},
    {2261, "EnableUnitSounds",         Void, {Int}},
    {2262, "RemoveConsoleTextDisplay", Void, {Int}},
    {2263, "AddConsoleTextDisplay",    Int,  {Int, Int, Int, Int}},

    {2264, "SetToolbarTooltip", Void, {Int, String}},
    {2265, "SetToolbarTextCol", Void, {Int, Int, String}},
    {2266, "SetToolbarText",    Void, {Int, String}},
    {2267, "SetConsoleTextCol", Void, {Int, Int, String}},
    {2268, "SetConsoleText",    Void, {Int, String}},
    {2269, "AddBriefing",       Void, {String, String}},
    {2270, "RegisterGoal",      Void, {Int, String}},

    {2271, "CreatePassive",  UnitEx, {Int, Int, Int, Int, String}},
    {2272, "RemoveArtefact", Void,   {Int, Int, Int, String}},
    {2273, "RemoveArtefact", Void,   {Int, Int, Int}},
    {2274, "CreateArtefact", UnitEx, {String, Int, Int, Int, Int, Int}},
    {2275, "CreateArtefact", UnitEx, {String, Int, Int, Int, Int}},
    {2276, "GetPointZ",      Int,    {Int}},
    {2277, "GetPointY",      Int,    {Int}},
    {2278, "GetPointX",      Int,    {Int}},
    {2279, "PointExist",     Int,    {Int}},

    {2280, "CallCamera",               Void, {}},
    {2281, "IsGoalEnabled",            Int,  {Int}},
    {2282, "EnableMissionGoalsButton", Void, {Int}},
    {2283, "EnableEndMissionButton",   Void, {Int, Int}},
    {2284, "EnableEndMissionButton",   Void, {Int}},

    {2285, "GetBottom",       Int,    {}},
    {2286, "GetTop",          Int,    {}},
    {2287, "GetRight",        Int,    {}},
    {2288, "GetLeft",         Int,    {}},
    {2289, "IsUnitNearPoint", Int,    {Int, Int, Int, Int, Int}},
    {2290, "GetUnit",         UnitEx, {Int, Int, Int}},
    {2291, "GetUnit",         UnitEx, {Int, Int}},

    {2292, "HideArea",    Void, {Int, Int, Int, Int, Int}},
    {2293, "ShowArea",    Void, {Int, Int, Int, Int, Int, Int}},
    {2294, "ShowArea",    Void, {Int, Int, Int, Int, Int}},
    {2295, "DamageArea",  Void, {Int, Int, Int, Int, Int, Int}},
    {2296, "ClearAreaEx", Void, {Int, Int, Int, Int, Int}},
    {2297, "ClearArea",   Void, {Int, Int, Int, Int, Int}},
    {2298, "KillAreaEx",  Void, {Int, Int, Int, Int, Int}},
    {2299, "KillArea",    Void, {Int, Int, Int, Int, Int}},

    {2300, "Meteor",      Void, {Int, Int, Int}},
    {2301, "Lighting",    Void, {Int, Int, Int}},
    {2302, "RemoveCloud", Void, {Int, Int}},
    {2303, "Wind",        Void, {Int, Int, Int, Int, Int}},
    {2304, "MeteorRain",  Void, {Int, Int, Int, Int, Int, Int, Int, Int}},
    {2305, "Storm",       Void, {Int, Int, Int, Int, Int, Int, Int, Int, Int}},
    {2306, "Snow",        Void, {Int, Int, Int, Int, Int, Int, Int}},
    {2307, "Rain",        Void, {Int, Int, Int, Int, Int, Int, Int}},

    {2308, "GetGoalState",      Int,    {Int}},
    {2309, "SetGoalState",      Void,   {Int, Int}},
    {2310, "EnableGoal",        Void,   {Int, Int}},
    {2311, "GetPlayer",         Player, {Int}},
    {2312, "GetMissionTime",    Int,    {}},
    {2313, "EndMission",        Void,   {Int}},
    {2314, "SetTimer",          Void,   {Int, Int}},
    {2315, "EnableNextMission", Void,   {Int, Int}, Static},
    {2316, "GetWorldNum",       Int,    {}},
    {2317, "$Serialize",        Void,   {Mission}},
};

// Both runs take eight numbers: Timer0 to Timer7 are 0 to 7, and CustomEvent0 to CustomEvent7 are
// 18 to 25. An event inserted between them moves every number behind it, and the game links by
// these numbers. The build check finds a gap or a swap, but it has no end number to compare the
// total with.
constexpr CMemberRow kEvents[] = {
    {0,  Numbered("Timer", 0, 7),       Void, {}},
    {8,  "RemoveResources",             Int,  {}},
    {9,  "RemoveUnits",                 Int,  {}},
    {10, "RemoveSpecialUnits",          Int,  {}},
    {11, "Artefact",                    Int,  {Int, Player}},
    {12, "UnitCreated",                 Void, {Unit}},
    {13, "BuildingCreated",             Void, {Unit}},
    {14, "UnitDestroyed",               Void, {Unit, Player}},
    {15, "BuildingDestroyed",           Void, {Unit, Player}},
    {16, "EndMission",                  Void, {}},
    {17, "SetupInterface",              Void, {}},
    {18, Numbered("CustomEvent", 0, 7), Int,  {Int, Int, Int, Int}},
};

// The first two numbers belong to the root's commands. The run starts at Combo1, so a command's
// number is three more than the one in its name: Combo1 is 4 and Combo6 is 9. A command added
// after the run would be 10.
constexpr CMemberRow kCommands[] = {
    {2, "Initialize",            Int, {}},
    {3, "Uninitialize",          Int, {}},
    {4, Numbered("Combo", 1, 6), Int, {Int}},
};

// Single bits that can be joined: passives and units together are 0x5. Unlike the unit kinds
// below, they have no name for all bits at once, which would be 0x7.
constexpr CConstantRow kShowAreaBits[] = {
    {"showAreaPassives",  0x1},
    {"showAreaBuildings", 0x2},
    {"showAreaUnits",     0x4},
};

// Two groups of bits that share one number without overlap: the chassis in the low eight bits, the
// unit kind in the twelve bits above. An armed tank is 0x1 + 0x2000 = 0x2001. The two names ending
// in Any cover their whole field and not just the named bits: chassisAny includes 0x10 to 0x80,
// and unitAny includes 0x400, 0x20000 and 0x80000, none of which has a name here. A new kind
// within a field is thus already covered by its mask.
constexpr CConstantRow kUnitKindBits[] = {
    {"chassisTank",          0x1},
    {"chassisAmphibianTank", 0x2},
    {"chassisShip",          0x4},
    {"chassisHelicopter",    0x8},
    {"chassisAny",           0xFF},

    {"unitMiner",    0x100},
    {"unitBuilder",  0x200},
    {"unitSupplier", 0x800},
    {"unitFake",     0x1000},
    {"unitArmed",    0x2000},
    {"unitShadow",   0x4000},
    {"unitScreamer", 0x8000},
    {"unitObserver", 0x10000},
    {"unitRepairer", 0x40000},
    {"unitAny",      0xFFF00},
};

// Plain numbers, not listed in the order of their values. A goal that is not achieved is 0, but a
// failed one is 2, so a test for nonzero does not tell success from failure.
constexpr CConstantRow kGoalStates[] = {
    {"goalAchieved",    1},
    {"goalNotAchieved", 0},
    {"goalFailed",      2},
};

// One row makes eight constants. The names count from 1 but the values from 0, so each value is
// one less than the number in its name: terrainType1 is 0 and terrainType8 is 7.
constexpr CConstantRow kTerrainTypes[] = {
    {Numbered("terrainType", 1, 8), 0},
};

// Four groups, each with its own values: the stats names from 0 to 32, the tab types from 0 to 6,
// the data kinds from 0 to 73, and the column options as bits. A run takes one value per name, and
// the row after it must be set by hand, since no check covers constants.
// statisticDataHumansWithExperience0 to 8 are nine values, 13 to 21, so the next run starts at 22;
// its sixteen names reach 37, and the sum follows at 38. Making a run longer therefore means
// raising every later data value.
constexpr CConstantRow kStatistics[] = {
    {"statsAddMoneyTotal",                  0},
    {"statsAddMoneyFromHarvest",            1},
    {"statsAddMoneyFromOtherPlayers",       2},
    {"statsAddMoneyFromRecycle",            3},
    {"statsAddMoneyFromArtefacts",          4},
    {"statsAddMoneyFromScript",             5},
    {"statsGetMoneyTotal",                  6},
    {"statsGetMoneyForBuildings",           7},
    {"statsGetMoneyForUnits",               8},
    {"statsGetMoneyForConstructions",       9},
    {"statsGetMoneyForUnitsWeaponUpgrades", 10},
    {"statsGetMoneyForAmmoSupply",          11},
    {"statsGetMoneyForSpyPlayers",          12},
    {"statsGetMoneyForOtherPlayers",        13},
    {"statsCreatedBuildings",               14},
    {"statsKilledBuildings",                15},
    {"statsCreatedWeaponUpgrades",          16},
    {"statsCreatedUnits",                   17},
    {"statsCreatedHumans",                  18},
    {"statsConvertedUnits",                 19},
    {"statsTakenUnits",                     20},
    {"statsKilledUnits",                    21},
    {"statsKilledHumans",                   22},
    {"statsConvertLostUnits",               23},
    {"statsGivenUnits",                     24},
    {"statsDestroyedBuildings",             25},
    {"statsDestroyedUnits",                 26},
    {"statsDestroyedHumans",                27},
    {"statsHumansWithExperience",           28},
    {"statsTotalScore",                     29},
    {"statsDestroyedBuildingsSum",          30},
    {"statsDestroyedUnitsSum",              31},
    {"statsDestroyedHumansSum",             32},

    {"statisticTabTypeSummary",         0},
    {"statisticTabTypeMoney",           1},
    {"statisticTabTypeUnits",           2},
    {"statisticTabTypeKilledUnits",     3},
    {"statisticTabTypeKilledHumans",    4},
    {"statisticTabTypeKilledBuildings", 5},
    {"statisticTabUserDefined",         6},

    {"statisticDataHarvestedMoney",                       0},
    {"statisticDataCreatedBuildings",                     1},
    {"statisticDataCreatedUnits",                         2},
    {"statisticDataCreatedHumans",                        3},
    {"statisticDataTotalScore",                           4},
    {"statisticDataTotalAddMoney",                        5},
    {"statisticDataTotalSpentMoney",                      6},
    {"statisticDataMoneyForBuildings",                    7},
    {"statisticDataMoneyForUnits",                        8},
    {"statisticDataMoneyForAmmoSupply",                   9},
    {"statisticDataMoneyForOtherPlayers",                 10},
    {"statisticDataLostUnits",                            11},
    {"statisticDataLostHumans",                           12},
    {Numbered("statisticDataHumansWithExperience", 0, 8), 13},
    {Numbered("statisticDataDestroyedBuildings", 0, 15),  22},
    {"statisticDataDestroyedBuildingsSum",                38},
    {Numbered("statisticDataDestroyedUnits", 0, 15),      39},
    {"statisticDataDestroyedUnitsSum",                    55},
    {Numbered("statisticDataDestroyedHumans", 0, 15),     56},
    {"statisticDataDestroyedHumansSum",                   72},
    {"statisticDataUserDefined",                          73},

    {"statisticUseProgress",            0x1},
    {"statisticUseProgressGrow",        0x2},
    {"statisticUseValueGrow",           0x4},
    {"statisticUsePlayerBanner",        0x8},
    {"statisticUseColumnProgressTotal", 0x10},
    {"statisticUseLineIfZero",          0x20},
    {"statisticUseForceColumnWidth",    0x40},
    {"statisticRemoveColumnIfAllZero",  0x80},
};

// These have the names and the values of the styles of a Windows static control.
constexpr CConstantRow kTextStyles[] = {
    {"SS_LEFT",           0},
    {"SS_LEFTNOWORDWRAP", 12},
    {"SS_RIGHT",          2},
    {"SS_CENTER",         1},
};

// Numbers from 1 to 4, and 0 names no mode. They are not bits: 1 joined with 2 would be 3, which
// is trainModeMoveToEndOfWorld.
constexpr CConstantRow kTrainModes[] = {
    {"trainModeMoveNormal",             1},
    {"trainModeMoveAndBack",            2},
    {"trainModeMoveToEndOfWorld",       3},
    {"trainModeMoveToEndOfWorldLooped", 4},
};

// Each bomb has a pair of values, ready and then detected, so bomb n has 7 + 2n and 8 + 2n: for
// the third these are 13 and 14. The pairs are written out because Numbered can only put the
// number at the end of a name, and here it stands in the middle.
constexpr CConstantRow kTalks[] = {
    {"talkBomb1Ready",    9},
    {"talkBomb1Detected", 10},
    {"talkBomb2Ready",    11},
    {"talkBomb2Detected", 12},
    {"talkBomb3Ready",    13},
    {"talkBomb3Detected", 14},
    {"talkBomb4Ready",    15},
    {"talkBomb4Detected", 16},
};

// The value is the same as that of unitShadow in kUnitKindBits, but it is a constant of its own.
// Changing one of them does not call for a change in the other.
constexpr CConstantRow kEmptyCrewBit[] = {
    {"emptyCrewIFF", 0x4000},
};
// clang-format on

constexpr CClassTables kMission = {
    .m_nClass = Mission,
    .m_Functions = {{kFunctions}},
    .m_Events = kEvents,
    .m_Commands = kCommands,
    .m_Constants = {kShowAreaBits, kAiSettings, kAiParameters, kAiUnitTypes, kArtefactBits, kCommandNumbers,
                    kInterfaceLocks, kToolbarDisplays, kBuildingKinds, kUnitKindBits, kGoalStates,
                    kTerrainTypes, kStatistics, kTextStyles, kTrainModes, kUnitSortOrders, kTalks,
                    kEmptyCrewBit, kEmptyCrewNumber},
};

} // namespace

// The table stands for 2318 - 1359 = 959 native ids, but CountMembers gives only 77 functions,
// because it counts a row with a Tail as 0. The other 7 * 126 = 882 are overloads that are
// numbered now and made later. The array sizes therefore must not be used to work out ids.
void CreateMissionClass(CLibraryBuilder& library)
{
    // The mission has to be registered before the campaign, whose ids begin right after its last
    // one. The numbers are checked against kClasses during the build, but the order of the calls
    // is not.
    library.Register<kMission>();
}

} // namespace Builtins

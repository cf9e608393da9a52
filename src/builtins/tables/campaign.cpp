/*
 * Describes the campaign class of the script library as constant tables and registers it, followed
 * by the tutorial. Register checks the row numbers during the build, then hands the table to the
 * builder, which gives out native ids in table order. The functions fill 2318 to 2495: four long
 * overloads, a tail row that stands for 126 ids (2322 to 2447), and 48 single rows from 2448. A
 * row that is added, removed or moved therefore shifts all ids behind it and stops the build until
 * the numbers and kClasses agree. The longest overload has 17 parameters, which is exactly
 * kMaxParams.
 */
#include "builtins/tables/tables.h"

#include "builtins/tables/shared_constants.h"

namespace Builtins {
namespace {

// clang-format off
// A tutorial is a campaign with another class id, so it has exactly these members too.
constexpr CMemberRow kFunctions[] = {
    // Beyond the six parameters of a tail, this family goes on to ten, but with ints only.
    {2318, "ShowStartMissionDialog", Void,
           {String, Int, String, Int, String, String, String,
            Int, Int, Int, Int, Int, Int, Int, Int, Int, Int}, Static},
    {2319, "ShowStartMissionDialog", Void,
           {String, Int, String, Int, String, String, String,
            Int, Int, Int, Int, Int, Int, Int, Int, Int}, Static},
    {2320, "ShowStartMissionDialog", Void,
           {String, Int, String, Int, String, String, String,
            Int, Int, Int, Int, Int, Int, Int, Int}, Static},
    {2321, "ShowStartMissionDialog", Void,
           {String, Int, String, Int, String, String, String, Int, Int, Int, Int, Int, Int, Int}, Static},
    {2322, "ShowStartMissionDialog", Void, {String, Int, String, Int, String, String, String, Tail}, Static},

    {2448, "AddResearchToPlayer",         Void, {Int, String}, Static},
    {2449, "GetPlayerStatisticValue",     Int,  {Int, Int, Int}, Static},
    {2450, "GetPlayerStatisticValue",     Int,  {Int, Int}, Static},
    {2451, "GetCurrPlayerStatisticValue", Int,  {Int, Int, Int, Int}, Static},
    {2452, "GetCurrPlayerStatisticValue", Int,  {Int, Int, Int}, Static},
    {2453, "SetPlayerScriptData",         Void, {Int, Int, Int}, Static},
    {2454, "GetPlayerScriptData",         Int,  {Int, Int}, Static},

    {2455, "ShowStartMissionDialog", Void, {String, Int, String, Int, String, String, String}, Static},
    {2456, "LoadGameParameters",     Void, {String, String, String, String, String}, Static},
    {2457, "LoadGameParameters",     Void, {String, String, String, String}, Static},
    {2458, "LoadGameParameters",     Void, {String, String, String}, Static},
    {2459, "LoadGameParameters",     Void, {String, String}, Static},
    {2460, "LoadGameParameters",     Void, {String}, Static},

    {2461, "GetMissionState",               Int,  {Int}, Static},
    {2462, "SetMissionState",               Void, {Int, Int}, Static},
    {2463, "SetSeason",                     Void, {Int}, Static},
    {2464, "GetSeason",                     Int,  {}, Static},
    {2465, "SetPlayerSideColor",            Void, {Int, Int}, Static},
    {2466, "GetPlayerSideColor",            Int,  {Int}, Static},
    {2467, "CreateGamePlayer",              Void, {Int, Int, Int, String}, Static},
    {2468, "EnableChooseMissionButton",     Void, {Int}, Static},
    {2469, "SetTimer",                      Void, {Int, Int}, Static},
    {2470, "SetActivePlayerAndWorld",       Void, {Int, Int}, Static},
    {2471, "ForceKeepBitmapAfterStatistic", Void, {}, Static},
    {2472, "SetWorldsToLoad",               Void, {Int}, Static},

    {2473, "LoadBase",             Void, {Int, Int}, Static},
    {2474, "LoadMission",          Void, {Int, Int}, Static},
    {2475, "GetCurrentMission",    Int,  {}, Static},
    {2476, "GetNextMission",       Int,  {Int, Int}, Static},
    {2477, "AreMissionsActiveEq",  Int,  {Int, Int}, Static},
    {2478, "AreMissionsEnabledEq", Int,  {Int, Int}, Static},
    {2479, "AreMissionsActive",    Int,  {Int}, Static},
    {2480, "AreMissionsEnabled",   Int,  {Int}, Static},
    {2481, "IsMissionActive",      Int,  {Int}, Static},
    {2482, "IsMissionEnabled",     Int,  {Int}, Static},
    {2483, "ActivateMissions",     Void, {Int, Int}, Static},
    {2484, "ActivateMissionsEq",   Void, {Int, Int, Int}, Static},
    {2485, "EnableMissions",       Void, {Int, Int}, Static},
    {2486, "EnableMissionsEq",     Void, {Int, Int, Int}, Static},
    {2487, "ActivateMission",      Void, {Int, Int}, Static},
    {2488, "EnableMission",        Void, {Int, Int}, Static},

    {2489, "RegisterMission", Void, {Int, String, String, String, Int, Int, Int, Int, Int, Int}, Static},
    {2490, "RegisterMission", Void, {Int, String, String, String, Int, Int, Int, Int, Int, Int, Int}, Static},
    {2491, "RegisterMission", Void,
           {Int, String, String, String, Int, Int, Int, Int, Int, Int, Int, Int}, Static},
    {2492, "RegisterMission", Void,
           {Int, String, String, String, Int, Int, Int, Int, Int, Int, Int, Int, Int}, Static},
    {2493, "RegisterMission", Void,
           {Int, String, String, String, Int, Int, Int, Int, Int, Int, Int, Int, Int, Int}, Static},

    {2494, "GetCampaignTime", Int,  {}, Static},
    {2495, "$Serialize",      Void, {Campaign}},
};

// A run takes one number for each name, so the row after it must skip that many: Timer0 to Timer7
// are 4 to 11, which is why CustomEvent0 is 12 and CustomEvent7 is 19. The build check counts from
// 0 but is given no end for events, so it proves the order and not the total.
constexpr CMemberRow kEvents[] = {
    {0,  "StartMission",                Void, {Int}},
    {1,  "EndingMission",               Void, {Int, Int}},
    {2,  "EndMission",                  Void, {Int, Int}},
    {3,  "EnableNextMission",           Void, {Int, Int, Int}},
    {4,  Numbered("Timer", 0, 7),       Void, {}},
    {12, Numbered("CustomEvent", 0, 7), Int,  {Int, Int, Int, Int}},
};

// Numbers start at 2 because 0 and 1 belong to the two commands inherited from the root.
// FindMisplacedCommand starts counting there for every class but the root itself.
constexpr CMemberRow kCommands[] = {
    {2, "$Destructor",     Int, {}},
    {3, "Initialize",      Int, {}},
    {4, "DifficultyLevel", Int, {Int}},
};

// Constants are not numbered by their place. Each row carries its own value, and no build check
// compares it with the rows around it.
constexpr CConstantRow kPlayerKinds[] = {
    {"playerLocal", 0},
    {"playerAI",    1},
};

// The rows do not follow their values: stateAccomplished stands last but is 1. Take the next free
// value from the numbers, not from the position of the last row.
constexpr CConstantRow kMissionStates[] = {
    {"stateAvailable",    0},
    {"stateFailed",       2},
    {"stateSkiped",       3},
    {"stateAccomplished", 1},
};
// clang-format on

constexpr CClassTables kCampaign = {
    .m_nClass = Campaign,
    .m_Functions = {{kFunctions}},
    .m_Events = kEvents,
    .m_Commands = kCommands,
    .m_Constants = {kPlayerKinds, kMissionStates, kInterfaceLocks, kToolbarDisplays},
};

// Only the class id is set, so all four lists are empty and registering it adds no row of its own.
// With no function rows the count stays at the class's first native id, so the build check holds
// only if the entry after it in kClasses, or kNativeIdCount if there is none, has that same id.
constexpr CClassTables kTutorial = {Tutorial};

} // namespace

// The checks in Register compare each table with kClasses, not with the order of these calls. That
// order has to be kept by hand, here and among the functions that create the other classes.
void CreateCampaignClass(CLibraryBuilder& library)
{
    library.Register<kCampaign>();
    library.Register<kTutorial>();
}

} // namespace Builtins

/*
 * Describes a class to the library as constant data: function rows with native id, name, result,
 * parameters and flags, and rows of named int constants. The class tables gather both under one
 * type value, and the one function outside the unnamed namespace hands them to the builder. The
 * rows carry full native ids, 513 to 542 without a gap, so their block is placed with no first id.
 * Overloads share a name but have an id each: LookAt takes ids 535 to 538 with ten, nine, eight
 * and seven ints.
 */
#include "builtins/tables/tables.h"

#include "builtins/tables/shared_constants.h"

namespace Builtins {
namespace {

// clang-format off
// Missions, campaigns and tutorials inherit these. They act on the game as a whole: its sound, video, camera,
// interface, difficulty and end.
constexpr CMemberRow kFunctions[] = {
    {513, "ShowMissionVideoDialog", Void, {String, String, Int}, Static},
    {514, "SetHelpMode",            Void, {Int}, Static},
    {515, "SelectBuildPanelTab",    Void, {Int}, Static},
    {516, "DisableCampaign",        Void, {String}, Static},
    {517, "EnableCampaign",         Void, {String}, Static},
    {518, "SetLoadBitmap",          Void, {String}, Static},
    {519, "EnableGameFeature",      Void, {Int, Int}, Static},

    {520, "PlayWaveEx", Void, {String, Int, Int}, Static},
    {521, "PlayWaveEx", Void, {String, Int}, Static},
    {522, "PlayWave",   Void, {String, Int}, Static},
    {523, "PlayWave",   Void, {String}, Static},
    {524, "PlayTrack",  Void, {String}, Static},

    {525, "SendCustomEvent",    Void, {Int, Int, Int, Int, Int}, Method | Static},
    {526, "GetDifficultyLevel", Int,  {}, Static},
    {527, "SetTime",            Void, {Int}, Static},
    {528, "EndGame",            Void, {String}, Static},
    {529, "GetAvailableWorlds", Int,  {}, Static},
    {530, "SetAvailableWorlds", Void, {Int}, Static},
    {531, "MessageBox",         Void, {String}, Static},
    {532, "ShowVideo",          Void, {String}, Static},
    {533, "EnableInterface",    Void, {Int}, Static},

    {534, "EnableCameraMovement",   Void, {Int}, Static},
    {535, "LookAt",                 Void, {Int, Int, Int, Int, Int, Int, Int, Int, Int, Int}, Static},
    {536, "LookAt",                 Void, {Int, Int, Int, Int, Int, Int, Int, Int, Int}, Static},
    {537, "LookAt",                 Void, {Int, Int, Int, Int, Int, Int, Int, Int}, Static},
    {538, "LookAt",                 Void, {Int, Int, Int, Int, Int, Int, Int}, Static},
    {539, "RestoreCameraPosition2", Void, {Int}, Static},
    {540, "SaveCameraPosition2",    Void, {Int}, Static},
    {541, "RestoreCameraPosition",  Void, {}, Static},
    {542, "SaveCameraPosition",     Void, {}, Static},
};

// The values are neither sorted nor contiguous: 2, 3 and 8 have no name here, so a value can't be
// derived from a row's place in the list.
constexpr CConstantRow kVolumes[] = {
    {"volumeGeneric",     0},
    {"volumeFX",          4},
    {"volumeTrack",       1},
    {"volumeUnitTalk",    5},
    {"volumeBaseTalks",   6},
    {"volumeInterface",   7},
    {"volumeEnvironment", 9},
};
// clang-format on

constexpr CClassTables kObject = {
    .m_nClass = Object,
    .m_Functions = {{kFunctions}},
    .m_Constants = {kVolumes, kLightModes},
};

} // namespace

void CreateObjectClass(CLibraryBuilder& library)
{
    // The tables go in as a template argument, so kObject must stay a compile-time constant; a row
    // computed at run time wouldn't compile.
    library.Register<kObject>();
}

} // namespace Builtins

/*
 * Lists a player's script functions, one command and several shared sets of constants, and
 * registers them as one class. Native ids run from 550 to 1358: five overload families with a
 * tail, then single functions from 1180 to 1355, then the shared lifetime block. A family row
 * covers many ids, as each family begins 126 above the last: 550, 676, 802, 928, 1054, and 1054 +
 * 126 = 1180 is the first single function. An unused-looking id such as 551 therefore belongs to a
 * family. Overloads needn't be neighbours: SetToolbarText has its tail family at 802 and its plain
 * form at 1234.
 */
#include "builtins/tables/tables.h"

#include "builtins/tables/shared_constants.h"
#include "builtins/tables/shared_members.h"

namespace Builtins {
namespace {

// clang-format off
// These cover a player's money, production, research, alliances and computer control, and the texts of the
// toolbar and the console.
constexpr CMemberRow kMethods[] = {
    // Each of these is a family of overloads. The one without a tail has a row of its own further down.
    {550,  "SetToolbarTooltip", Void, {Int, String, Tail}, Method},
    {676,  "SetToolbarTextCol", Void, {Int, Int, String, Tail}, Method},
    {802,  "SetToolbarText",    Void, {Int, String, Tail}, Method},
    {928,  "SetConsoleTextCol", Void, {Int, Int, String, Tail}, Method},
    {1054, "SetConsoleText",    Void, {Int, String, Tail}, Method},

    {1180, "RequiresBuildingsForProduction",    Int,  {}, Method},
    {1181, "SetRequiresBuildingsForProduction", Void, {Int}, Method},
    {1182, "GetPlayerBankCapacity",             Int,  {}, Method},
    {1183, "SetPlayerBankCapacity",             Void, {Int}, Method},
    {1184, "GetBuildingsRecyclePercent",        Int,  {}, Method},
    {1185, "SetBuildingsRecyclePercent",        Void, {Int}, Method},
    {1186, "GetUnitsRecyclePercent",            Int,  {}, Method},
    {1187, "SetUnitsRecyclePercent",            Void, {Int}, Method},
    {1188, "CaptureProductionPoint",            Void, {Int}, Method},
    {1189, "InitBuildingsAmmoPercent",          Void, {Int}, Method},
    {1190, "InitUnitsAmmoPercent",              Void, {Int}, Method},

    {1191, "ReloadAllAmmo",             Void, {}, Method},
    {1192, "RegenerateUnitsAmmoInArea", Void, {Int, Int, Int, Int}, Method},
    {1193, "RegenerateUnitsHPInArea",   Void, {Int, Int, Int, Int}, Method},
    {1194, "SelectUnit",                Void, {UnitEx, Int}, Method},
    {1195, "AddUnitToGroup",            Void, {UnitEx, Int}, Method},
    {1196, "AddUnitsToGroup",           Void, {Int, Int, Int, Int, Int, Int}, Method},

    {1197, "RemoveArtileryOrAirStrike",   Void, {Int}, Method},
    {1198, "SetArtileryOrAirStrikeCount", Void, {Int, Int}, Method},
    {1199, "GetArtileryOrAirStrikeCount", Int,  {Int}, Method},
    {1200, "AddArtileryOrAirStrike",      Void, {Int, Int}, Method},
    {1201, "AddArtileryOrAirStrike",      Int,
           {String, String, Int, Int, Int, Int, Int, String, Int, Int}, Method},

    {1202, "IsUnlimitedAmmo",                    Int,  {}, Method},
    {1203, "SetUnlimitedAmmo",                   Void, {Int}, Method},
    {1204, "SetProductionFrequency",             Void, {Int}, Method},
    {1205, "IdentifyChasisType",                 Void, {String, Int, Int}, Method},
    {1206, "SetIsMainBasePlayer",                Void, {Int}, Method},
    {1207, "IsAllowedTransportFromWorldToWorld", Int,  {Int, Int}, Method},
    {1208, "SetAllowTransportFromToWorld",       Void, {Int, Int}, Method},
    {1209, "SetAllowTransportBetweenWorlds",     Void, {Int, Int, Int}, Method},
    {1210, "SetAllowTransportFromWorldToWorld",  Void, {Int, Int, Int}, Method},

    {1211, "MakeBombingAttack",  Int,  {Int, Int, String, String, Int, Int, Int, Int, Int}, Method},
    {1212, "MakeBombingAttack",  Int,  {Int, Int, String, Int, Int, Int, Int, Int, Int}, Method},
    {1213, "RemoveWorldMapSign", Void, {Int, Int, Int}, Method},
    {1214, "AddWorldMapSign",    Void, {Int, Int, Int, Int, Int}, Method},

    {1215, "SetConsoleTextCol", Void, {Int, Int, String}, Method},
    {1216, "SetConsoleText",    Void, {Int, String}, Method},
    {1217, "GetStatisticValue", Int,  {Int, Int}, Method},
    {1218, "GetStatisticValue", Int,  {Int}, Method},
    {1219, "IsSpyingPlayer",    Int,  {Player}, Method},
    {1220, "IsSpyingPlayer",    Int,  {Int}, Method},
    {1221, "SpyPlayer",         Void, {Player, Int, Int}, Method},
    {1222, "SpyPlayer",         Void, {Int, Int, Int}, Method},

    {1223, "SetObjectCountLimit",          Void, {Int, String}, Method},
    {1224, "RemoveAllProductionBuildings", Void, {}, Method},
    {1225, "RemoveProductionBuilding",     Void, {String}, Method},
    {1226, "AddProductionBuilding",        Void, {String, Int}, Method},
    {1227, "AddProductionBuilding",        Void, {String}, Method},
    {1228, "RemoveAllProductionUnits",     Void, {}, Method},
    {1229, "RemoveProductionUnit",         Void, {String}, Method},
    {1230, "AddProductionUnit",            Void, {String, Int}, Method},
    {1231, "AddProductionUnit",            Void, {String}, Method},

    {1232, "SetToolbarTooltip", Void, {Int, String}, Method},
    {1233, "SetToolbarTextCol", Void, {Int, Int, String}, Method},
    {1234, "SetToolbarText",    Void, {Int, String}, Method},

    {1235, "GetMaxDistance",    Int,     {}, Method},
    {1236, "SetMaxDistance",    Void,    {Int}, Method},
    {1237, "IsAllowGiveUnits",  Int,     {}, Method},
    {1238, "SetAllowGiveUnits", Void,    {Int}, Method},
    {1239, "CreatePlatoon",     Platoon, {String, Int, Int, Int, Int, Int}, Method},
    {1240, "CreatePlatoon",     Platoon, {String}, Method},
    {1241, "CreatePlatoon",     Platoon, {}, Method},
    {1242, "CreateMine",        Int,     {Int, Int, Int, String}, Method},
    {1243, "CreateBuilding",    UnitEx,  {Int, Int, Int, Int, String}, Method},
    {1244, "CreateUnit",        UnitEx,  {Int, Int, Int, String}, Method},

    {1245, "GetMainEnemy",      Player, {}, Method},
    {1246, "IsNeutral",         Int,    {Player}, Method},
    {1247, "IsAlly",            Int,    {Player}, Method},
    {1248, "IsEnemy",           Int,    {Player}, Method},
    {1249, "IsAlive",           Int,    {}, Method},
    {1250, "IsAllowGiveMoney",  Int,    {}, Method},
    {1251, "SetAllowGiveMoney", Void,   {Int}, Method},

    {1252, "GetMaxAttackFrequency", Int,  {}, Method},
    {1253, "SetMaxAttackFrequency", Void, {Int}, Method},
    {1254, "ClearPreferenceList",   Void, {}, Method},
    {1255, "AddToPreferenceList",   Void, {Int}, Method},
    {1256, "ClearMainTargetList",   Void, {}, Method},
    {1257, "AddToMainTargetList",   Void, {UnitEx}, Method},
    {1258, "CopyResearches",        Void, {Player}, Method},
    {1259, "SetStatisticBitmap",    Void, {String}, Method},
    {1260, "IsEnabledStatistics",   Int,  {}, Method},
    {1261, "EnableStatistics",      Void, {Int}, Method},
    {1262, "LoadScript",            Void, {String}, Method},

    {1263, "SetPercentAddedToEnemy",                 Void, {Int, Int}, Method},
    {1264, "SetNumberOfDefensiveHelicopterPlatoons", Void, {Int}, Method},
    {1265, "SetNumberOfDefensiveShipPlatoons",       Void, {Int}, Method},
    {1266, "SetNumberOfDefensiveTankPlatoons",       Void, {Int}, Method},
    {1267, "SetNumberOfOffensiveHelicopterPlatoons", Void, {Int}, Method},
    {1268, "SetNumberOfOffensiveShipPlatoons",       Void, {Int}, Method},
    {1269, "SetNumberOfOffensiveTankPlatoons",       Void, {Int}, Method},
    {1270, "SetMaxShipPlatoonSize",                  Void, {Int}, Method},
    {1271, "SetMaxHelicopterPlatoonOffensiveSize",   Void, {Int}, Method},
    {1272, "SetMaxHelicopterPlatoonSize",            Void, {Int}, Method},
    {1273, "SetMaxTankPlatoonOffensiveSize",         Void, {Int}, Method},
    {1274, "SetMaxTankPlatoonSize",                  Void, {Int}, Method},

    {1275, "ChooseEnemy",   Void, {Player}, Method},
    {1276, "RussianAttack", Void, {UnitEx}, Method},
    {1277, "Attack",        Void, {UnitEx}, Method},
    {1278, "Attack",        Void, {Int, Int, Int}, Method},
    {1279, "RussianAttack", Void, {Int, Int, Int}, Method},

    {1280, "GetRace",            Int,  {}, Method},
    {1281, "IsCommandDisabled",  Int,  {Int}, Method},
    {1282, "IsCommandEnabled",   Int,  {Int}, Method},
    {1283, "EnableCommand",      Void, {Int, Int}, Method},
    {1284, "IsResearchInvented", Int,  {String}, Method},
    {1285, "AddResearch",        Void, {String}, Method},
    {1286, "SetSideColor",       Void, {Int}, Method},
    {1287, "GetSideColor",       Int,  {}, Method},
    {1288, "GetIFFNumber",       Int,  {}, Method},
    {1289, "GetIFF",             Int,  {}, Method},

    {1290, "SetPointToQuarter",  Void, {Int, Int, Int, Int}, Method},
    {1291, "SetPointToAvoid",    Void, {Int, Int, Int, Int}, Method},
    {1292, "SetPointToGuard",    Void, {Int, Int, Int, Int}, Method},
    {1293, "SetPointToAssemble", Void, {Int, Int, Int, Int}, Method},

    {1294, "GetCivilBuildingsLimit",       Int,  {}, Method},
    {1295, "SetCivilBuildingsLimit",       Void, {Int}, Method},
    {1296, "EnableCivilBuildingsLimit",    Void, {Int}, Method},
    {1297, "GetMilitaryBuildingsLimit",    Int,  {}, Method},
    {1298, "SetMilitaryBuildingsLimit",    Void, {Int}, Method},
    {1299, "EnableMilitaryBuildingsLimit", Void, {Int}, Method},
    {1300, "GetCivilUnitsLimit",           Int,  {}, Method},
    {1301, "SetCivilUnitsLimit",           Void, {Int}, Method},
    {1302, "EnableCivilUnitsLimit",        Void, {Int}, Method},
    {1303, "GetMilitaryUnitsLimit",        Int,  {}, Method},
    {1304, "SetMilitaryUnitsLimit",        Void, {Int}, Method},
    {1305, "EnableMilitaryUnitsLimit",     Void, {Int}, Method},

    {1306, "GetName",           String, {}, Method},
    {1307, "SetName",           Void,   {String}, Method},
    {1308, "DelayedLookAt",     Void,   {Int, Int, Int, Int, Int, Int, Int, Int}, Method},
    {1309, "LookAt",            Void,   {Int, Int, Int, Int, Int, Int}, Method},
    {1310, "Victory",           Void,   {}, Method},
    {1311, "Defeat",            Void,   {}, Method},
    {1312, "IsPointLocated",    Int,    {Int, Int}, Method},
    {1313, "IsPointLocated",    Int,    {Int, Int, Int}, Method},
    {1314, "GetStartingPointY", Int,    {}, Method},
    {1315, "GetStartingPointX", Int,    {}, Method},

    {1316, "EnableAIFeatures3", Void, {Int, Int}, Method},
    {1317, "EnableAIFeatures2", Void, {Int, Int}, Method},
    {1318, "EnableAIFeatures",  Void, {Int, Int}, Method},
    {1319, "EnableAI",          Void, {Int}, Method},

    {1320, "GetUnit",                 UnitEx, {Int}, Method},
    {1321, "GetNumberOfActiveTrains", Int,    {}, Method},
    {1322, "GetNumberOfBuildings",    Int,    {Int, Int, Int, Int}, Method},
    {1323, "GetNumberOfBuildings",    Int,    {Int}, Method},
    {1324, "GetNumberOfBuildings",    Int,    {}, Method},
    {1325, "GetNumberOfUnits",        Int,    {Int, Int, Int, Int}, Method},
    {1326, "GetNumberOfUnits",        Int,    {Int}, Method},
    {1327, "GetNumberOfUnits",        Int,    {}, Method},
    {1328, "GiveTo",                  Void,   {Player, UnitEx}, Method},
    {1329, "GiveAllBuildingsTo",      Void,   {Player, Int, Int, Int, Int}, Method},
    {1330, "GiveAllBuildingsTo",      Void,   {Player}, Method},
    {1331, "GiveAllUnitsTo",          Void,   {Player, Int, Int, Int, Int}, Method},
    {1332, "GiveAllUnitsTo",          Void,   {Player}, Method},

    {1333, "SortSavedUnitsBuffer",   Void, {Int, Int}, Method},
    {1334, "MoveSavedUnitsBuffer",   Int,  {Int, Int, Int, String, Int, Int}, Method},
    {1335, "AppendSavedUnitsBuffer", Int,  {Int, Int}, Method},
    {1336, "ResetSavedUnits",        Void, {Int}, Method},
    {1337, "RestoreUnitsAt",         Int,  {Int, Int, Int, Int, String, Int, Int}, Method},
    {1338, "RestoreUnitsAt",         Int,  {Int, Int, Int, Int}, Method},
    {1339, "GetSavedUnitsCount",     Int,  {Int, String}, Method},
    {1340, "GetSavedUnitsCount",     Int,  {Int}, Method},
    {1341, "SaveUnit",               Int,  {Int, Int, Human}, Method},
    {1342, "SaveUnit",               Int,  {Int, Int, UnitEx}, Method},
    {1343, "SaveUnitsFromArea",      Int,  {Int, Int, Int, Int, Int, Int, String}, Method},
    {1344, "SaveUnits",              Int,  {Int, Int, String}, Method},

    {1345, "GetScriptUnit", UnitEx, {Int}, Method},
    {1346, "SetScriptUnit", Void,   {Int, UnitEx, Int}, Method},
    {1347, "SetScriptUnit", Void,   {Int, UnitEx}, Method},
    {1348, "GetScriptData", Int,    {Int}, Method},
    {1349, "SetScriptData", Void,   {Int, Int}, Method},

    {1350, "SetAlly",    Void, {Player}, Method},
    {1351, "SetNeutral", Void, {Player}, Method},
    {1352, "SetEnemy",   Void, {Player}, Method},
    {1353, "GetMoney",   Int,  {}, Method},
    {1354, "SetMoney",   Void, {Int}, Method},
    {1355, "AddMoney",   Void, {Int}, Method},
};

// Commands are numbered apart from functions: 2 here follows 0 and 1, the root class's $Destructor
// and $Serialize, while function 2 of the root class is Distance. A new command number must
// therefore be checked against the other command tables, not against the native ids. This class
// has its own $Destructor row but none for $Serialize. The lifetime function of that name is a
// different entry, with native id 1356 and a Self parameter. The row names no flags, as in the
// root class's command table, so it is marked neither Method nor Static.
constexpr CMemberRow kCommands[] = {
    {2, "$Destructor", Int, {}},
};
// clang-format on

constexpr CClassTables kPlayer = {
    .m_nClass = Player,
    .m_Functions = {{kMethods}, Lifetime(1356)},
    .m_Commands = kCommands,
    .m_Constants = {kAiSettings, kAiParameters, kAiUnitTypes, kCommandNumbers, kUnitSortOrders},
};

} // namespace

// The builder sees what kPlayer names, so a new block of rows has no effect until it is listed
// there. The methods stand in inner braces without a first id because their rows hold full native
// ids. Lifetime needs one, since its rows hold positions 0 to 2: 1356 makes $Serialize 1356,
// $AddRef 1357 and $Release 1358. If a method were added as 1356, the argument would have to
// become 1357, or two functions would share an id. The five constant blocks are shared ones, so an
// edit to one of them can reach other classes.
void CreatePlayerClass(CLibraryBuilder& library)
{
    // Register takes the tables as a template argument, so each row and helper call behind kPlayer
    // must be a constant expression. One name can stand for several signatures and even different
    // results: AddArtileryOrAirStrike gives Void with two ints (1200) and Int with ten parameters
    // (1201). The parameter types tell overloads apart: SpyPlayer takes a Player first under 1221
    // and an Int first under 1222. The id, result and parameters of a row belong together, and
    // swapping the ids of two overloads would leave the table looking right while each id
    // described the other's signature.
    library.Register<kPlayer>();
}

} // namespace Builtins

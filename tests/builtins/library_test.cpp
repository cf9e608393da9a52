/*
 * Builds the built-in classes and checks them against a table of what the game expects: numbers,
 * order and a checksum of the members. GetAllClasses collects the classes by name, ListMembers
 * turns one into text, and ExpectWholeLibrary walks the table and hands ExpectClass each row with
 * the first native id it should own. Other tests look up single functions, events and commands, or
 * change and free the library. They share the global class list, which the Library fixture fills
 * before a test and frees after it.
 */
#include "builtins/library.h"

#include "model/class_list.h"
#include "model/signature.h"
#include "model/variable.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// What the game expects of a class. The rows are in the order of their native ids.
struct CExpectedClass {
    const char* m_pName = nullptr;
    // Root has no base, and its row holds the "none" that NameOf gives for null.
    const char* m_pBase = nullptr;
    // -1 for a class without an id. The others share out 0 to 17, in an order unlike that of the
    // rows.
    int m_nClassId = 0;
    // The index in g_ClassList, or -1 for a class that is reached only as a base: root,
    // $CommandObject and $Object.
    int m_nListPosition = 0;
    // Functions that are not dot-callable. Together with m_nMethods this is the number of native
    // ids that the class takes, so a change here moves the first id of the rows below.
    int m_nFunctions = 0;
    int m_nMethods = 0;
    // Events and commands count what the class adds, not what it inherits: tank has 0 events
    // although its base unit has 14.
    int m_nEvents = 0;
    int m_nCommands = 0;
    int m_nConstants = 0;
    // The CRC-32 of ListMembers. It changes only when the game's interface does.
    uint32_t m_nChecksum = 0;
};

// clang-format off
constexpr CExpectedClass kExpectedClasses[] = {
    {"root",           "none",           -1, -1, 14,  0,   0,  2,   0,   0xCC9618A0},
    {"$CommandObject", "root",           -1, -1, 4,   0,   0,  134, 44,  0x9CD298A6},
    {"unit",           "$CommandObject", 1,  6,  103, 52,  14, 0,   33,  0xD757CE5B},
    {"tank",           "unit",           2,  15, 20,  8,   0,  0,   0,   0x1D333B8D},
    {"civil",          "tank",           7,  14, 3,   0,   0,  0,   0,   0xE7C1A05C},
    {"sapper",         "tank",           3,  12, 24,  0,   0,  0,   0,   0xF885B560},
    {"repairer",       "tank",           4,  16, 13,  0,   0,  0,   0,   0x18C66FB4},
    {"supplier",       "tank",           5,  13, 26,  0,   0,  0,   0,   0x85FA9096},
    {"builder",        "tank",           6,  17, 23,  0,   0,  0,   7,   0x3307A840},
    {"movingbuilding", "tank",           8,  19, 7,   0,   0,  0,   0,   0x277247DB},
    {"saboteur",       "tank",           9,  20, 3,   0,   0,  0,   0,   0xA9A15B21},
    {"humansquad",     "tank",           10, 21, 29,  0,   0,  0,   0,   0xED7F34D2},
    {"transporter",    "tank",           11, 22, 22,  0,   0,  0,   0,   0x6D9C1D0C},
    {"platoon",        "$CommandObject", 12, 8,  3,   159, 0,  0,   6,   0xAC94BEBE},
    {"$Object",        "root",           -1, -1, 29,  1,   0,  0,   9,   0x5880F5C2},
    {"human",          "root",           -1, 24, 3,   4,   0,  0,   0,   0xA5B58BAF},
    {"player",         "root",           14, 11, 3,   806, 0,  1,   262, 0xF8402387},
    {"mission",        "$Object",        15, 10, 959, 0,   26, 8,   483, 0xAFADB6EC},
    {"campaign",       "$Object",        13, 9,  178, 0,   20, 3,   28,  0x460575B3},
    {"tutorial",       "campaign",       17, 23, 0,   0,   0,  0,   0,   0x00000000},
    {"unitex",         "unit",           0,  7,  3,   141, 0,  0,   0,   0xE165EC71},
    {"punit",          "unit",           16, 18, 3,   127, 0,  0,   0,   0xE4D69CCA},
    {"int[]",          "root",           -1, 0,  4,   14,  0,  0,   0,   0x3047BDE3},
    {"unit[]",         "root",           -1, 1,  4,   14,  0,  0,   0,   0x856B95BC},
    {"unitex[]",       "root",           -1, 2,  4,   14,  0,  0,   0,   0x93C450F5},
    {"punit[]",        "root",           -1, 3,  4,   14,  0,  0,   0,   0x126746F7},
    {"platoon[]",      "root",           -1, 4,  4,   14,  0,  0,   0,   0xCC14972A},
    {"human[]",        "root",           -1, 5,  4,   14,  0,  0,   0,   0xF78A3624},
};
// clang-format on

std::string NameOf(const CType* type)
{
    if (!type)
        return "none";
    switch (type->GetKind()) {
    case CType::eTypeInt:
        return "int";
    case CType::eTypeString:
        return "string";
    case CType::eTypeVoid:
        return "void";
    case CType::eTypeArray:
        // Goes down to the element type first, so an array of unit reads "unit[]".
        return NameOf(type->GetElementType()) + "[]";
    default:
        return type->HasName("") ? "root" : type->GetName();
    }
}

// This text goes into the checksums as well as into the messages. A change of one space here
// changes the checksum of each class that has functions, events or commands.
std::string Describe(const CSignature* signature)
{
    std::string params;
    for (const CType* type : signature->GetParamTypes())
        params += (params.empty() ? "" : ", ") + NameOf(type);
    return NameOf(signature->GetReturnType()) + " " + signature->GetNameText() + "(" + params + ")" +
           (signature->IsDotCallable() ? " method" : "") + (signature->IsStatic() ? " static" : "") +
           (signature->IsArrayOperation() ? " array" : "");
}

std::string ListMembers(const CType* type)
{
    // The order counts, as the checksum covers the whole text: functions in their listed order,
    // then events, commands and constants.
    std::string text;
    for (const auto& list : {type->GetFunctions(), type->GetEvents(), type->GetCommands()}) {
        for (const CSignature* signature : list)
            text += Describe(signature) + "\n";
    }
    for (const CNamedConstant& constant : type->GetConstants())
        text += std::string(constant.m_strName) + " = " + std::to_string(constant.m_nValue) + "\n";
    return text;
}

uLong Checksum(const std::string& text)
{
    // An empty text gives 0, which is why tutorial, with no members of its own, has a checksum of
    // 0.
    return crc32_z(0, reinterpret_cast<const Bytef*>(text.data()), text.size());
}

// The listed classes and their bases, by name.
std::map<std::string, CType*> GetAllClasses()
{
    std::map<std::string, CType*> classes;
    for (const CRefPtr<CType>& listed : g_ClassList) {
        // A base shared by several classes is met again and keeps its one entry. The map holds
        // plain pointers, so a caller that frees the library must hold references of its own to go
        // on using them.
        for (CType* type = listed.Get(); type; type = type->GetBase())
            classes[NameOf(type)] = type;
    }
    return classes;
}

// The native id of the function that takes exactly these parameters, or -1.
int FindNativeId(const CType* type, const char* name, std::vector<CType*> params)
{
    // The first type stands for the return type and is not a parameter. The int put here need not
    // match: $SerializeInt returns void and is still found as 8.
    params.insert(params.begin(), g_pIntType.Get());
    const CSignature* found = type->FindFunctionBySignature(MakeRef<CSignature>(name, params)->GetShape());
    return found ? found->GetNativeId() : -1;
}

void ExpectClass(const CType* type, const CExpectedClass& expected, int firstId)
{
    SCOPED_TRACE(expected.m_pName);
    EXPECT_EQ(NameOf(type->GetBase()), expected.m_pBase);
    EXPECT_EQ(type->GetClassId(), expected.m_nClassId);
    EXPECT_EQ(CPointerRange(g_ClassList).FindIndex([&](const CType* listed) { return listed == type; }),
              expected.m_nListPosition);
    EXPECT_EQ(type->GetEvents().GetCount(), expected.m_nEvents);
    EXPECT_EQ(type->GetCommands().GetCount(), expected.m_nCommands);
    EXPECT_EQ(std::ssize(type->GetConstants()), expected.m_nConstants);
    EXPECT_EQ(Checksum(ListMembers(type)), expected.m_nChecksum);

    int methods = 0;
    // The functions are listed from the highest id down, so the count starts one past the last id
    // and steps back before each comparison. Civil starts at 201 and has 3 functions: 204 becomes
    // 203, 202 and 201.
    int id = firstId + expected.m_nFunctions + expected.m_nMethods;
    for (const CSignature* function : type->GetFunctions()) {
        // Leaves ExpectClass at the first wrong id, so one gap is not reported again for each
        // function after it.
        ASSERT_EQ(function->GetNativeId(), --id) << Describe(function);
        methods += function->IsDotCallable();
    }
    // Catches functions missing from the end of the list, which the loop alone would not notice.
    EXPECT_EQ(id, firstId);
    EXPECT_EQ(methods, expected.m_nMethods);
}

void ExpectWholeLibrary()
{
    const auto classes = GetAllClasses();
    // With equal counts, and each row's name found below, no unexpected class can be left over.
    // For a missing name at() throws.
    ASSERT_EQ(classes.size(), std::size(kExpectedClasses));
    EXPECT_EQ(g_ClassList.GetSize(), 25);
    EXPECT_EQ(g_NativeFunctions.GetSize(), 2878);
    // The table has one slot for each native id, and building the classes leaves them all null.
    EXPECT_EQ(std::ranges::count(g_NativeFunctions, nullptr), 2878);

    // The ids follow the rows without gaps. Root has 14 functions and takes 0 to 13,
    // $CommandObject has 4 and takes 14 to 17, so unit starts at 18. After the last row the sum is
    // 2878, the size of g_NativeFunctions.
    int firstId = 0;
    for (const CExpectedClass& expected : kExpectedClasses) {
        ExpectClass(classes.at(expected.m_pName), expected, firstId);
        firstId += expected.m_nFunctions + expected.m_nMethods;
    }
}

// Gives each test a build of its own. LetsGoOfEveryClassWhenFreed also frees the library in its
// body, so the destructor then runs on one that is already empty.
class Library : public testing::Test {
protected:
    Library() { CreateBuiltinClasses(); }
    ~Library() override { FreeBuiltinClasses(); }
};

TEST_F(Library, HasTheClassesAndMembersThatTheGameExpects)
{
    ExpectWholeLibrary();
}

TEST_F(Library, ExpandsRunsFamiliesAndSharedBlocksToTheirNativeIds)
{
    // The names of a run count down while the ids go up: CommandUserArea9 is 358 and
    // CommandUserArea0 is 367. In a family string comes before int, so 674 ends in a string and
    // 675 in an int.
    const std::pair<int, const char*> cases[] = {
        {0, "int sqrt(int) static"},
        {8, "void $SerializeInt(int)"},
        {15, "void $Serialize($CommandObject)"},
        {16, "void $AddRef(unit)"},
        {122, "int IsPlayer(int) static"},
        {351, "void CommandBuildingSetGateMode(int) method"},
        {358, "void CommandUserArea9(int, int, int, int, int, int) method"},
        {367, "void CommandUserArea0(int, int, int, int, int, int) method"},
        {458, "void CommandAttack(unitex) method"},
        {490, "punit GetUnit(int) method"},
        {525, "void SendCustomEvent(int, int, int, int, int) method static"},
        {550, "void SetToolbarTooltip(int, string, string, string, string, string, string, string) method"},
        {613, "void SetToolbarTooltip(int, string, int, int, int, int, int, int) method"},
        {674, "void SetToolbarTooltip(int, string, string) method"},
        {675, "void SetToolbarTooltip(int, string, int) method"},
        {1232, "void SetToolbarTooltip(int, string) method"},
        {1358, "void $Release(player)"},
        {1360, "void SetToolbarTooltip(int, string, string, string, string, string, string, int)"},
        {1859, "void SetConsoleTextCol(int, int, string, int, string)"},
        {2241, "unitex GetUnitExRef(unit) static"},
        {2317, "void $Serialize(mission)"},
        {2318, "void ShowStartMissionDialog(string, int, string, int, string, string, string, int, int, int, "
               "int, int, int, int, int, int, int) static"},
        {2323, "void ShowStartMissionDialog(string, int, string, int, string, string, string, string, "
               "string, string, string, string, int) static"},
        {2386, "void ShowStartMissionDialog(string, int, string, int, string, string, string, string, "
               "string, string, string, string) static"},
        {2447, "void ShowStartMissionDialog(string, int, string, int, string, string, string, int) static"},
        {2495, "void $Serialize(campaign)"},
        {2608, "void CommandStop() method"},
        {2747, "void CommandAttack(unit) method"},
        {2788, "void SortWithKeys(int[], int, int) method"},
        {2855, "void Create(int) method array"},
        {2877, "human $GetAt(human[], int) static"},
    };

    // No two classes share a native id, so one map can hold the functions of them all.
    std::map<int, const CSignature*> functions;
    for (const auto& [name, type] : GetAllClasses()) {
        for (const CSignature* function : type->GetFunctions())
            functions[function->GetNativeId()] = function;
    }
    for (const auto& [id, expected] : cases)
        EXPECT_EQ(Describe(functions.at(id)), expected) << id;
}

TEST_F(Library, FindsByNameTheNearestFunctionWithTheHighestId)
{
    // Tutorial has no functions of its own, so Trace comes from root and LookAt from $Object.
    // Unitex has its own GetHP, 2636, which hides the 89 of unit that tank finds.
    // SetToolbarTooltip of player has overloads from 550 on, and the name alone gives the last of
    // them, 1232.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"tutorial", "Trace", 13}, {"tutorial", "LookAt", 538},     {"tank", "GetHP", 89},
        {"unitex", "GetHP", 2636}, {"platoon", "GetUnitData", 481}, {"player", "SetToolbarTooltip", 1232},
    };
    for (const auto& [className, name, id] : cases)
        EXPECT_EQ(FindClass(className)->FindFunction(name)->GetNativeId(), id) << className << " " << name;
}

// The library adds its constants without looking each one up first.
TEST_F(Library, GivesEachConstantOfAClassItsOwnName)
{
    for (const auto& [className, type] : GetAllClasses()) {
        // A count starts at 0, so the first use of a name gives 1, and a repeat gives 2 and fails.
        std::map<std::string, int> counts;
        for (const CNamedConstant& constant : type->GetConstants())
            EXPECT_EQ(++counts[std::string(constant.m_strName)], 1)
                << className << " " << constant.m_strName.GetData();
    }
}

TEST_F(Library, FindsTheFunctionsThatGeneratedCodeCalls)
{
    CType* const intType = g_pIntType.Get();
    CType* const platoon = FindClass("platoon");
    CType* const saboteur = FindClass("saboteur");
    CType* const human = FindClass("human");
    CType* const humans = FindArrayClass(human);

    // $SerializeInt belongs to root and is found through the bases of platoon.
    EXPECT_EQ(FindNativeId(platoon, "$SerializeInt", {intType}), 8);
    EXPECT_EQ(FindNativeId(platoon, "$Release", {platoon}), 512);
    // Saboteur owns 297 to 299, so this is its own $AddRef and not one that it inherits from tank.
    EXPECT_EQ(FindNativeId(saboteur, "$AddRef", {saboteur}), 298);
    EXPECT_EQ(FindNativeId(humans, "$SetAt", {humans, intType, human}), 2876);
    // The parameters must match exactly: a unit does not pass for a human, and nothing is found.
    EXPECT_EQ(FindNativeId(humans, "$SetAt", {humans, intType, FindClass("unit")}), -1);
}

// A family's overloads are made by the first lookup of its name, and then listed in their places.
TEST_F(Library, FindsTheOverloadsOfAFamilyBeforeTheyAreListed)
{
    CType* const intType = g_pIntType.Get();
    CType* const stringType = g_pStringType.Get();
    CType* const mission = FindClass("mission");
    const std::vector<CType*> strings(6, stringType);
    const std::vector<CType*> ints(6, intType);

    EXPECT_EQ(FindClass("player")->FindFunction("SetConsoleText")->GetNativeId(), 1216);
    // Player and mission each have a family of this name. The same parameters give 1988 here and
    // 1179 in player.
    EXPECT_EQ(FindNativeId(mission, "SetConsoleText", {intType, stringType, intType}), 1988);
    EXPECT_EQ(FindNativeId(mission, "SetConsoleText", {intType, stringType, stringType}), 1987);
    // This lookup tells upper case from lower case.
    EXPECT_EQ(FindNativeId(mission, "SETCONSOLETEXT", {intType, stringType, intType}), -1);
    EXPECT_EQ(FindNativeId(mission, "AddBriefing", {stringType, stringType, intType}), 2114);
    EXPECT_EQ(FindNativeId(FindClass("player"), "SetConsoleText", {intType, stringType, intType}), 1179);

    // Six places that each take a string or an int make 64 overloads. All strings is the first,
    // 1863, and all ints the last, 1863 + 63 = 1926. The shorter ones follow, down to 1987 and
    // 1988 with a single place.
    std::vector<CType*> longest = {intType, stringType};
    longest.insert(longest.end(), strings.begin(), strings.end());
    EXPECT_EQ(FindNativeId(mission, "SetConsoleText", longest), 1863);
    // Keeps the leading int and string, and the six places are filled anew with ints.
    longest.resize(2);
    longest.insert(longest.end(), ints.begin(), ints.end());
    EXPECT_EQ(FindNativeId(mission, "SetConsoleText", longest), 1926);
    // A seventh place is more than the longest overload takes.
    longest.push_back(intType);
    EXPECT_EQ(FindNativeId(mission, "SetConsoleText", longest), -1);

    // The lookups above made overloads early. The full list must still have the same ids in the
    // same order.
    ExpectWholeLibrary();
}

TEST_F(Library, NumbersEventsAndCommandsAfterThoseOfTheBases)
{
    const auto arguments = MakeRef<CVariableList>();
    // Unit has the events 0 to 13 and tank adds none, so this is an inherited one.
    EXPECT_EQ(FindClass("tank")->FindEventIndex("OnGetTarget", arguments.Get()), 13);
    EXPECT_EQ(FindClass("tutorial")->FindEventIndex("Timer7", arguments.Get()), 11);
    EXPECT_EQ(FindClass("platoon")->FindCommandIndex("UserNoParam9", arguments.Get()), 71);
    // Root has two commands, so player's own starts at 2. Mission's own are 2 to 9, so the 0 it
    // gives for the same name is root's.
    EXPECT_EQ(FindClass("player")->FindCommandIndex("$Destructor", arguments.Get()), 2);
    EXPECT_EQ(FindClass("mission")->FindCommandIndex("$Destructor", arguments.Get()), 0);

    arguments->AddVariable("choice", g_pIntType.Get(), CVariable::eVarArgument);
    // The list now holds one int. Combo6 takes it and is the last command of mission, while Timer0
    // is no match, because the arguments count as well as the name.
    EXPECT_EQ(FindClass("mission")->FindCommandIndex("Combo6", arguments.Get()), 9);
    EXPECT_EQ(FindClass("mission")->FindEventIndex("Timer0", arguments.Get()), -1);
}

// The hard pair is civil and saboteur: one base, and functions that differ only in naming their own class.
TEST_F(Library, TellsEveryClassFromEveryOther)
{
    const auto classes = GetAllClasses();
    for (const auto& [leftName, left] : classes) {
        // Each pair is compared both ways round, and each class with itself: 28 times 28
        // comparisons.
        for (const auto& [rightName, right] : classes)
            EXPECT_EQ(left->IsSameType(right), left == right) << leftName << " and " << rightName;
    }
}

TEST_F(Library, IsBuiltAfreshAfterAScriptAddedConstants)
{
    // Has to succeed, or the rebuild would have nothing to forget. A constant that survived would
    // raise mission's count above 483 and change its checksum.
    ASSERT_TRUE(FindClass("mission")->AddConstant("ownConstant", 1));
    FreeBuiltinClasses();
    CreateBuiltinClasses();
    ExpectWholeLibrary();
}

TEST_F(Library, LetsGoOfEveryClassWhenFreed)
{
    FindClass("mission")->AddConstant("ownConstant", 1);
    // A counted reference to each class keeps it alive past the freeing, so that its members and
    // its count can still be read.
    std::map<std::string, CRefPtr<CType>> held;
    for (const auto& [name, type] : GetAllClasses())
        held[name] = type;

    FreeBuiltinClasses();

    EXPECT_TRUE(g_ClassList.IsEmpty());
    EXPECT_EQ(g_NativeFunctions.GetSize(), 2878);
    EXPECT_EQ(held["platoon"]->GetClassId(), 12);
    EXPECT_EQ(held["platoon"]->GetConstants().size(), 6u);
    for (const auto& [name, type] : held) {
        // One reference is the map's own. An element type has a second from its array class, which
        // the map keeps alive: unit[] refers to unit. A base gets none from its derived classes,
        // so root stays at 1.
        const bool isElement = held.contains(name + "[]");
        EXPECT_EQ(type->GetRefCount(), isElement ? 2 : 1) << name;
    }
}

} // namespace

#pragma once

#include <cstdint>
#include <string_view>

namespace Builtins {

// The words by which the tables name a type.
enum EType : uint8_t {
    None,
    Int,
    String,
    Void,

    Root,
    CommandObject,
    Unit,
    Tank,
    Civil,
    Sapper,
    Repairer,
    Supplier,
    Builder,
    MovingBuilding,
    Saboteur,
    HumanSquad,
    Transporter,
    Platoon,
    Object,
    Human,
    Player,
    Mission,
    Campaign,
    Tutorial,
    UnitEx,
    PUnit,

    IntArray,
    UnitArray,
    UnitExArray,
    PUnitArray,
    PlatoonArray,
    HumanArray,

    // In a shared block: the class that gets the block, its element type, and the target that it chose.
    Self,
    Element,
    Target,

    // As the last parameter: one to six parameters, each int or string. The row stands for all 126 overloads.
    Tail,
};

// One class of the library. Its functions take the native ids up to the first of the next row.
struct CClassRow {
    int m_nFirstNativeId = 0;
    EType m_nClass = None;
    std::string_view m_strName{};
    EType m_nBase = None;
    // An object file names the kind of its script by this number.
    int m_nClassId = -1;
    EType m_nElement = None;
};

// clang-format off
inline constexpr CClassRow kClasses[] = {
    {0,    Root,           "",               None,          -1},
    {14,   CommandObject,  "$CommandObject", Root,          -1},
    {18,   Unit,           "unit",           CommandObject, 1},
    {173,  Tank,           "tank",           Unit,          2},
    {201,  Civil,          "civil",          Tank,          7},
    {204,  Sapper,         "sapper",         Tank,          3},
    {228,  Repairer,       "repairer",       Tank,          4},
    {241,  Supplier,       "supplier",       Tank,          5},
    {267,  Builder,        "builder",        Tank,          6},
    {290,  MovingBuilding, "movingbuilding", Tank,          8},
    {297,  Saboteur,       "saboteur",       Tank,          9},
    {300,  HumanSquad,     "humansquad",     Tank,          10},
    {329,  Transporter,    "transporter",    Tank,          11},
    {351,  Platoon,        "platoon",        CommandObject, 12},
    {513,  Object,         "$Object",        Root,          -1},
    {543,  Human,          "human",          Root,          -1},
    {550,  Player,         "player",         Root,          14},
    {1359, Mission,        "mission",        Object,        15},
    {2318, Campaign,       "campaign",       Object,        13},
    {2496, Tutorial,       "tutorial",       Campaign,      17},
    {2496, UnitEx,         "unitex",         Unit,          0},
    {2640, PUnit,          "punit",          Unit,          16},
    {2770, IntArray,       "",               Root,          -1, Int},
    {2788, UnitArray,      "",               Root,          -1, Unit},
    {2806, UnitExArray,    "",               Root,          -1, UnitEx},
    {2824, PUnitArray,     "",               Root,          -1, PUnit},
    {2842, PlatoonArray,   "",               Root,          -1, Platoon},
    {2860, HumanArray,     "",               Root,          -1, Human},
};
// clang-format on

inline constexpr int kNativeIdCount = 2878;

// The classes that a script can name, in the order of g_ClassList.
inline constexpr EType kListedClasses[] = {
    IntArray, UnitArray,      UnitExArray, PUnitArray, PlatoonArray, HumanArray, Unit,  UnitEx,   Platoon,
    Campaign, Mission,        Player,      Sapper,     Supplier,     Civil,      Tank,  Repairer, Builder,
    PUnit,    MovingBuilding, Saboteur,    HumanSquad, Transporter,  Tutorial,   Human,
};

} // namespace Builtins

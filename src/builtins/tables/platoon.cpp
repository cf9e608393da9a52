/*
 * Puts a class together from three blocks of functions whose native ids run on without a gap from
 * 351 to 512. The shared command block comes first and takes 113 ids, so CommandStop at position
 * 112 gets 351 + 112 = 463. The rows of this file follow with full ids from 464 to 509, and the
 * lifetime block takes 510 to 512. As the ranges touch, a block can't grow without running into
 * ids that its neighbour already holds.
 */
#include "builtins/tables/tables.h"

#include "builtins/tables/shared_members.h"

namespace Builtins {
namespace {

// clang-format off
// A platoon steers a group of units as one. Besides these it has the command methods, which order the whole
// group.
constexpr CMemberRow kMethods[] = {
    {464, "DistanceTo",   Int, {Int, Int}, Method},
    {465, "GetLocationZ", Int, {}, Method},
    {466, "GetLocationY", Int, {}, Method},
    {467, "GetLocationX", Int, {}, Method},

    // These begin, end and execute records.
    {468, "ExecuteRecord",         Void, {}, Method},
    {469, "RepeatRecordExecution", Void, {}, Method},
    {470, "EndQuickRecord",        Void, {}, Method},
    {471, "BeginQuickRecord",      Void, {}, Method},
    {472, "EndRecord",             Void, {}, Method},
    {473, "BeginRecord",           Void, {}, Method},

    // These manage the formation and the units in it.
    {474, "MoveTurnPrevAngle",     Void,  {}, Method},
    {475, "MoveTurnNextAngle",     Void,  {}, Method},
    {476, "CommandMovePlatoon",    Void,  {Int, Int, Int, Int, Int}, Method},
    {477, "IsMoving",              Int,   {}, Method},
    {478, "TurnFormation",         Void,  {Int}, Method},
    {479, "SaveFormation",         Void,  {}, Method},
    {480, "GetUnitData",           Int,   {PUnit}, Method},
    {481, "GetUnitData",           Int,   {Int}, Method},
    {482, "SetUnitData",           Void,  {PUnit, Int}, Method},
    {483, "SetUnitData",           Void,  {Int, Int}, Method},
    {484, "EnableFeatures",        Void,  {Int, Int}, Method},
    {485, "InPlatoon",             Int,   {Unit}, Method},
    {486, "SetLeader",             Void,  {Int}, Method},
    {487, "GetPositionY",          Int,   {Int}, Method},
    {488, "GetPositionX",          Int,   {Int}, Method},
    {489, "SetPosition",           Void,  {Int, Int, Int}, Method},
    {490, "GetUnit",               PUnit, {Int}, Method},
    {491, "GetUnitsCount",         Int,   {}, Method},
    {492, "Dispose",               Void,  {}, Method},
    {493, "LoadScript",            Void,  {String}, Method},
    {494, "AddUnitsToPlatoon",     Int,   {Int, Int, Int, Int, Int}, Method},
    {495, "RemoveUnitFromPlatoon", Void,  {Unit}, Method},
    {496, "AddUnitToPlatoon",      Void,  {Unit}, Method},

    {497, "GetGameBottom",  Int, {}, Method},
    {498, "GetGameRight",   Int, {}, Method},
    {499, "GetGameTop",     Int, {}, Method},
    {500, "GetGameLeft",    Int, {}, Method},
    {501, "GetWorldBottom", Int, {}, Method},
    {502, "GetWorldRight",  Int, {}, Method},
    {503, "GetWorldTop",    Int, {}, Method},
    {504, "GetWorldLeft",   Int, {}, Method},

    {505, "IsVisible",   Int,  {Unit}, Method},
    {506, "IsAlliance",  Int,  {Unit}, Method},
    {507, "IsNeutral",   Int,  {Unit}, Method},
    {508, "IsEnemy",     Int,  {Unit}, Method},
    {509, "NextCommand", Void, {Int}, Method},
};

// The move values are alternatives, not bits to combine: moveKeepFormation | moveSquareFormation
// is 1 | 2 = 3, which is moveLineFormation. disallowAICommands is a single bit, 64, outside their
// range of 0 to 4. Constants have no ids, so this block is listed in the class tables without a
// first id.
constexpr CConstantRow kConstants[] = {
    {"disallowAICommands", 0x40},

    {"moveAllToPoint",       0},
    {"moveKeepFormation",    1},
    {"moveSquareFormation",  2},
    {"moveLineFormation",    3},
    {"movePlatoonFormation", 4},
};
// clang-format on

constexpr CClassTables kPlatoon = {
    .m_nClass = Platoon,
    .m_Functions = {CommandMethods(351, UnitEx), {kMethods}, Lifetime(510)},
    .m_Constants = {kConstants},
};

} // namespace

// The tables leave out m_Commands, as this class has no command rows of its own. If some are
// added, the designator has to keep its place between m_Functions and m_Constants, because
// designated initialisers must follow the order in which the members are declared.
void CreatePlatoonClass(CLibraryBuilder& library)
{
    // The template argument has to be a constant expression, so CommandMethods and Lifetime, which
    // are called while kPlatoon is initialised, must remain constexpr too.
    library.Register<kPlatoon>();
}

} // namespace Builtins

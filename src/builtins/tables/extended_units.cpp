/*
 * Describes the two extended kinds of unit, unitex and punit, and registers them in that order.
 * Each class joins three blocks: shared command methods, its own methods, and shared lifetime
 * functions. The blocks must meet without a gap. For unitex the command methods fill 2496 to 2608,
 * its own rows 2609 to 2636, and the lifetime functions 2637 to 2639, so punit begins at 2640.
 */
#include "builtins/tables/tables.h"

#include "builtins/tables/shared_members.h"

namespace Builtins {
namespace {

// clang-format off
// A unitex is a unit as players and missions hand it out. Its GetHP and GetMaxHP hide those of unit.
constexpr CMemberRow kUnitExMethods[] = {
    {2609, "IsExecutingAnyCommand",     Int,  {}, Method},
    {2610, "IsExecutingCommand",        Int,  {Int}, Method},
    {2611, "IsTrainMovingOutsideWorld", Int,  {}, Method},
    {2612, "IsTrainMoving",             Int,  {}, Method},
    {2613, "StopTrain",                 Int,  {}, Method},
    {2614, "StartTrain",                Int,  {Int, Int, Int, Int}, Method},
    {2615, "SetExperienceLevel",        Void, {Int}, Method},
    {2616, "GetExperienceLevel",        Int,  {}, Method},
    {2617, "LoadScript",                Void, {String}, Method},
    {2618, "ExecuteRecord",             Void, {}, Method},
    {2619, "RepeatRecordExecution",     Void, {}, Method},
    {2620, "EndQuickRecord",            Void, {}, Method},
    {2621, "BeginQuickRecord",          Void, {}, Method},
    {2622, "EndRecord",                 Void, {}, Method},
    {2623, "BeginRecord",               Void, {}, Method},
    {2624, "Repaint",                   Void, {Player}, Method},
    {2625, "ChangePlayer",              Void, {Player}, Method},
    {2626, "IsInWorld",                 Int,  {Int}, Method},
    {2627, "DamageUnit",                Void, {Int}, Method},
    {2628, "RemoveUnit",                Void, {}, Method},
    {2629, "KillUnit",                  Void, {}, Method},
    {2630, "InitAmmoPercent",           Void, {Int}, Method},
    {2631, "RegenerateAmmo",            Void, {}, Method},
    {2632, "GetMaxAmmo",                Int,  {}, Method},
    {2633, "GetAmmo",                   Int,  {}, Method},
    {2634, "RegenerateHP",              Void, {}, Method},
    {2635, "GetMaxHP",                  Int,  {}, Method},
    {2636, "GetHP",                     Int,  {}, Method},
};

// A punit is a unit as its platoon hands it out.
constexpr CMemberRow kPUnitMethods[] = {
    {2753, "GetMoveTargetZ",        Int,  {}, Method},
    {2754, "GetMoveTargetY",        Int,  {}, Method},
    {2755, "GetMoveTargetX",        Int,  {}, Method},
    {2756, "GetStopLocationZ",      Int,  {}, Method},
    {2757, "GetStopLocationY",      Int,  {}, Method},
    {2758, "GetStopLocationX",      Int,  {}, Method},
    {2759, "IsExecutingAnyCommand", Int,  {}, Method},
    {2760, "IsExecutingCommand",    Int,  {Int}, Method},
    {2761, "ExecuteRecord",         Void, {}, Method},
    {2762, "RepeatRecordExecution", Void, {}, Method},
    {2763, "EndQuickRecord",        Void, {}, Method},
    {2764, "BeginQuickRecord",      Void, {}, Method},
    {2765, "EndRecord",             Void, {}, Method},
    {2766, "BeginRecord",           Void, {}, Method},
};
// clang-format on

constexpr CClassTables kUnitEx = {UnitEx, {CommandMethods(2496, UnitEx), {kUnitExMethods}, Lifetime(2637)}};
// The shared command block has 113 numbers here too: 2640 + 113 = 2753, the first row of
// kPUnitMethods. One more row in that block would stop the build for both classes, until their own
// rows and the offsets behind them are moved. Note that the block is built with Unit, not with
// PUnit, whereas unitex passes its own type.
constexpr CClassTables kPUnit = {PUnit, {CommandMethods(2640, Unit), {kPUnitMethods}, Lifetime(2767)}};

} // namespace

// Keep unitex first: the builder gives out ids as it goes, and punit's ids directly follow those
// of unitex.
void CreateExtendedUnitClasses(CLibraryBuilder& library)
{
    library.Register<kUnitEx>();
    library.Register<kPUnit>();
}

} // namespace Builtins

#include "builtins/tables/tables.h"

namespace Builtins {
namespace {

// clang-format off
// Every class derives from the root class, so these are the global functions of the language. Generated code
// saves an int member with $SerializeInt.
constexpr CMemberRow kFunctions[] = {
    {0,  "sqrt",            Int,  {Int}, Static},
    {1,  "GetUpdateID",     Int,  {String}, Static},
    {2,  "Distance",        Int,  {Int, Int, Int, Int}, Static},
    {3,  "GetMaxSideColor", Int,  {}, Static},
    {4,  "GetEntranceZ",    Int,  {Unit}, Static},
    {5,  "GetEntranceY",    Int,  {Unit}, Static},
    {6,  "GetEntranceX",    Int,  {Unit}, Static},
    {7,  "Rand",            Int,  {Int}, Static},
    {8,  "$SerializeInt",   Void, {Int}},
    {9,  "$Assert",         Int,  {}, Static},
    {10, "TraceD",          Int,  {Int}, Static},
    {11, "Trace",           Int,  {Int}, Static},
    {12, "TraceD",          Int,  {String}, Static},
    {13, "Trace",           Int,  {String}, Static},
};

constexpr CMemberRow kCommands[] = {
    {0, "$Destructor", Int, {}},
    {1, "$Serialize",  Int, {}},
};
// clang-format on

constexpr CClassTables kRoot = {
    .m_nClass = Root,
    .m_Functions = {{kFunctions}},
    .m_Commands = kCommands,
};

} // namespace

void CreateRootClass(CLibraryBuilder& library)
{
    library.Register<kRoot>();
}

} // namespace Builtins

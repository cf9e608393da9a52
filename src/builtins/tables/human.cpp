#include "builtins/tables/tables.h"

#include "builtins/tables/shared_members.h"

namespace Builtins {
namespace {

// clang-format off
// A human is one person of a unit: the unit's GetHuman leads here, and GetParent leads back.
constexpr CMemberRow kMethods[] = {
    {543, "SetIsSpecialHuman", Void, {Int}, Method},
    {544, "SetHumanName",      Void, {String}, Method},
    {545, "GetParent",         Unit, {}, Method},
    {546, "IsLive",            Int,  {}, Method},
};
// clang-format on

constexpr CClassTables kHuman = {Human, {{kMethods}, Lifetime(547)}};

} // namespace

void CreateHumanClass(CLibraryBuilder& library)
{
    library.Register<kHuman>();
}

} // namespace Builtins

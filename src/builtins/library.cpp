#include "builtins/library.h"

#include "builtins/classes.h"
#include "builtins/library_builder.h"
#include "builtins/tables/tables.h"
#include "model/class_list.h"
#include "model/signature.h"

void CreateBuiltinClasses()
{
    using namespace Builtins;

    // The table outlives a freed library, but native ids start from 0 each time. Some functions are made
    // only when a script asks for them, but all the ids are taken.
    g_NativeFunctions.RemoveAll();
    g_NativeFunctions.SetSize(kNativeIdCount);

    CLibraryBuilder library;
    g_pIntType = library.GetType(Int);
    g_pStringType = library.GetType(String);

    // This order gives the native ids.
    CreateRootClass(library);
    CreateCommandObjectClass(library);
    CreateUnitClass(library);
    CreateTankClasses(library);
    CreatePlatoonClass(library);
    CreateObjectClass(library);
    CreateHumanClass(library);
    CreatePlayerClass(library);
    CreateMissionClass(library);
    CreateCampaignClass(library);
    CreateExtendedUnitClasses(library);
    CreateArrayClasses(library);

    for (EType type : kListedClasses)
        g_ClassList.Add(library.GetType(type));
}

void FreeBuiltinClasses()
{
    for (const CRefPtr<CType>& type : g_ClassList)
        type->ReleaseLinks();
    g_ClassList.RemoveAll();
}

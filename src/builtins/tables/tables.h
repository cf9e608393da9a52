#pragma once

#include "builtins/library_builder.h"

// Each of these registers the members of the classes in one file of this folder. rows.h explains the
// notation.
namespace Builtins {

void CreateRootClass(CLibraryBuilder& library);
void CreateCommandObjectClass(CLibraryBuilder& library);
void CreateUnitClass(CLibraryBuilder& library);
void CreateTankClasses(CLibraryBuilder& library);
void CreatePlatoonClass(CLibraryBuilder& library);
void CreateObjectClass(CLibraryBuilder& library);
void CreateHumanClass(CLibraryBuilder& library);
void CreatePlayerClass(CLibraryBuilder& library);
void CreateMissionClass(CLibraryBuilder& library);
void CreateCampaignClass(CLibraryBuilder& library);
void CreateExtendedUnitClasses(CLibraryBuilder& library);
void CreateArrayClasses(CLibraryBuilder& library);

} // namespace Builtins

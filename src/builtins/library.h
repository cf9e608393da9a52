#pragma once

// Builds everything the game offers to scripts, and sets g_pIntType, g_pStringType, g_ClassList and
// g_NativeFunctions. The library must not exist yet, or must have been freed since it was last built.
void CreateBuiltinClasses();

// Cuts the links by which the classes keep each other alive, and empties g_ClassList. A class that is still
// held elsewhere keeps its name, class id and constants, but loses its members and its base.
void FreeBuiltinClasses();

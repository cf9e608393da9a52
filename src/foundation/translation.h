#pragma once

#include "foundation/hash_map.h"
#include "foundation/str.h"

#include <string_view>

// What the game shows to players for each text of a script. Its keys ignore letter case.
extern CStrMap g_Translations;

bool IsTranslated(std::string_view key);

// Replaces the translation that the key already has. It cannot fail.
bool AddTranslation(std::string_view key, std::string_view value);

// A missing key is added as its own translation. The characters belong to the table's entry.
const char* GetTranslation(std::string_view key);

// Both return whether the key was in the table. When it was not, the first gives the empty text; the
// second, which is made for CStr::SetTranslateHook, adds the key and gives it as GetTranslation does.
bool LookupTranslation(CStr& out, std::string_view key);
bool TranslateHook(CStr* out, const char* key);

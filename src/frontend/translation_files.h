#pragma once

#include "platform/file.h"

#include <optional>
#include <string_view>

class CBufferedStream;

// The two files that fill g_Translations. Both lie beside the executable, and either may be missing.

// An empty directory is one that the system could not name, which holds neither. Each loader gives the
// identity of the file that it opened to `read`, for a caller that must not write over it.

// Installs the translate hook of CStr, even when there is no file, and reads language.lan.
bool LoadLanguageFile(std::string_view directory, std::optional<Platform::CFileIdentity>* read = nullptr);

// Reads OrvanCEx.idx, which lists the texts that need no translation, one a line. A text that the table
// already has is reported on standard output, and ends the reading.
void LoadIndexFile(std::string_view directory, std::optional<Platform::CFileIdentity>* read = nullptr);

// The format of language.lan: a magic number, a version, a count, and that many pairs of texts.
// Damaged data gives false, but the whole pairs before the damage stay in the table.
bool ReadLanguage(CBufferedStream& stream);
bool WriteLanguage(CBufferedStream& stream);

// An object without state, whose setting up and taking down have nothing to do.
struct CEmptyObject {
    CEmptyObject* ReturnThis() { return this; }
    void DoNothing() {}
};

#pragma once

#include <ostream>

enum ELanguage { eOrvanC, eC };

// Writes a mission of just about that many lines, always the same one. In C it is the same program statement
// for statement, behind declarations of the few built-ins that it uses.
void WriteMission(std::ostream& out, ELanguage language, int lineCount);

// Writes a language.lan of 20,000 entries, which has every text that a mission shows.
void WriteLanguageFile(std::ostream& out);

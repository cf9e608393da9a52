#pragma once

#include <ostream>

enum ELanguage { eOrvanC, eC };

// Writes a mission of just about that many lines, always the same one. In C it is the same program statement
// for statement, behind declarations of the few built-ins that it uses.
void WriteMission(std::ostream& out, ELanguage language, int lineCount);

// Writes a mission with that many overloads of one function, which differ in their parameter types.
void WriteOverloads(std::ostream& out, int count);

// Writes a mission with a state whose body holds that many blocks, each in the one before.
void WriteNestedBlocks(std::ostream& out, int depth);

// Writes a language.lan of 20,000 entries, which has every text that a mission shows.
void WriteLanguageFile(std::ostream& out);

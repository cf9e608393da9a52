#pragma once

#include "foundation/dyn_array.h"
#include "foundation/ref_ptr.h"
#include "model/type.h"

#include <string_view>

// The classes that a script can name, and the two scalar types. The built-in library fills them.
extern CDynArray<CRefPtr<CType>> g_ClassList;
extern CRefPtr<CType> g_pIntType;
extern CRefPtr<CType> g_pStringType;

// The first listed class of that name, or null.
CType* FindClass(std::string_view name);

// The first listed array class with that element type; null when there is none or the argument is null.
CType* FindArrayClass(const CType* elementType);

// Whether the source is the target's class or derives from it. Both are looked up by name, so the answer is
// false for a class that is not listed, as it is for a null argument.
bool IsClassCompatible(const CType* target, const CType* source);

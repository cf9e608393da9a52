#pragma once

class CSignature;
class CType;

// The built-in functions that generated code calls of its own accord. Each takes just the arguments shown,
// without an implicit object. Not every class counts its references or can be saved, so those lookups may
// give null; the call is then left out.

CSignature* FindAddRef(CType* objectType);  // (object)
CSignature* FindRelease(CType* objectType); // (object)
CSignature* FindDelete(CType* arrayType);   // (address of the variable)
CSignature* FindGetAt(CType* arrayType);    // (array, index)
CSignature* FindSetAt(CType* arrayType);    // (array, index, value)

// Takes the address of a member of the given type. The script's class provides the one for ints.
CSignature* FindSerializer(CType* memberType, CType* classType);

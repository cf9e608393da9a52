/*
 * Defines dynamic arrays and stub functions that ignore their arguments, where a stub with a
 * result returns 0. Every definition is inline, so several source files can include the header and
 * still share one copy of each array.
 */
#pragma once

#include "foundation/dyn_array.h"

#include <cstdint>

// Spare storage and routines without effect. Nothing in the compiler uses them.

inline CDynArray<int32_t> g_SpareArray1;
inline CDynArray<uint32_t> g_SpareArray2, g_SpareArray3, g_SpareArray4, g_SpareArray5, g_SpareArray6;

// clang-format off
inline void BuiltinStub1(const char*) {}
inline void BuiltinStub2(int32_t) {}
inline void BuiltinStub3(int32_t) {}
inline void BuiltinStub4(int32_t) {}
inline void BuiltinStub5() {}
inline void BuiltinStub6(int32_t) {}
inline void BuiltinStub7(int32_t) {}
// The result is 0 for any arguments, so it says nothing about them.
inline int32_t BuiltinStub8(int32_t, int32_t) { return 0; }
inline int32_t BuiltinStub9(int32_t, int32_t, int32_t) { return 0; }
inline void BuiltinStub10(int32_t) {}
inline void BuiltinStub11(int32_t) {}
inline void BuiltinStub12(int32_t) {}
inline void BuiltinStub13(int32_t) {}
inline void BuiltinStub14(int32_t) {}
inline void BuiltinStub15(int32_t) {}
inline void BuiltinStub16(int32_t) {}
inline int32_t BuiltinStub17(int32_t) { return 0; }
inline int32_t BuiltinStub18(int32_t) { return 0; }
// clang-format on

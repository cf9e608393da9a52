#pragma once

#include <cstdint>

// The operand size of an instruction. A width of 16 takes the prefix 66; 64, the width of the MMX
// instructions, has no immediate of its own size.
enum EAsmWidth : uint8_t { eAsmWidth8, eAsmWidth16, eAsmWidth32, eAsmWidth64 };

#pragma once

#include "machine/code_section.h"
#include "model/type.h"

#include <cstdint>

// The registers of generated code:
//
//   eax        the value of an expression, and the result of a call
//   ecx, edx   scratch
//   ebx        the id of the game object that the script belongs to
//   esi        the script's instance data
//   edi        what is left of the loop budget
//   ebp        the frame, with the arguments above it and the locals below

constexpr CAsmMemory WordAt(EAsmRegister base, int32_t displacement)
{
    return {base, eRegNone, 0, displacement, CType::kValueSize};
}

// The saved ebp and the return address lie between the frame's base and the arguments.
constexpr CAsmMemory ArgumentAt(int32_t offset)
{
    return WordAt(eRegEBP, offset + 2 * CType::kValueSize);
}

constexpr CAsmMemory LocalAt(int32_t offset)
{
    return WordAt(eRegEBP, -offset - CType::kValueSize);
}

// The offset of the field to be patched in the instruction just emitted, which always ends with it.
inline int32_t GetFixupOffset(const CCodeSection* section)
{
    return section->GetCodeSize() - static_cast<int32_t>(sizeof(int32_t));
}

// Emits a jump or a call whose displacement is filled in later, and returns the offset of that.
inline int32_t EmitTransfer(CCodeSection* section, int code)
{
    section->Emit1(code, CAsmImmediate(0, true));
    return GetFixupOffset(section);
}

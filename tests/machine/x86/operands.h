#pragma once

#include "machine/x86/handler_tables.h"

#include <vector>

// Short ways to write operands in tables of cases.
constexpr CAsmRegister kAL(eRegAL), kCL(eRegCL), kAX(eRegAX), kCX(eRegCX), kDX(eRegDX), kEAX(eRegEAX),
    kECX(eRegECX), kEDX(eRegEDX), kESP(eRegESP), kEBP(eRegEBP), kEDI(eRegEDI), kMM0(eRegMM0), kMM1(eRegMM1);

inline CAsmOperand Imm(int32_t value)
{
    return CAsmImmediate(value);
}

inline CAsmOperand FixupImm(int32_t value)
{
    return CAsmImmediate(value, true);
}

inline CAsmOperand Mem(int base, int32_t displacement, int size = 4)
{
    return CAsmMemory(base, eRegNone, 0, displacement, size);
}

inline CAsmOperand Indexed(int base, int index, int scale, int32_t displacement = 0)
{
    return CAsmMemory(base, index, scale, displacement, 4);
}

// Appends an instruction of up to three operands.
inline int Emit(CCodeSection& section, int code, std::vector<CAsmOperand> ops)
{
    if (ops.size() == 3)
        return (section.*g_AsmHandlers3[GetAsmGroup(code)])(code, ops[0], ops[1], ops[2]);
    ops.resize(2);
    return section.Emit2(code, ops[0], ops[1]);
}

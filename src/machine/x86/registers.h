#pragma once

// A register code is the register's size in bytes << 4 | its x86 number.
// clang-format off
enum EAsmRegister {
    eRegNone = 0,
    eRegAL  = 0x10, eRegCL,  eRegDL,  eRegBL,  eRegAH,  eRegCH,  eRegDH,  eRegBH,
    eRegAX  = 0x20, eRegCX,  eRegDX,  eRegBX,  eRegSP,  eRegBP,  eRegSI,  eRegDI,
    eRegEAX = 0x40, eRegECX, eRegEDX, eRegEBX, eRegESP, eRegEBP, eRegESI, eRegEDI,
    eRegMM0 = 0x80, eRegMM1, eRegMM2, eRegMM3, eRegMM4, eRegMM5, eRegMM6, eRegMM7,
};
// clang-format on

constexpr int GetRegisterSize(int reg)
{
    return reg >> 4;
}

constexpr int GetRegisterNumber(int reg)
{
    return reg & 7;
}

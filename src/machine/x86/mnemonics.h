#pragma once

// A mnemonic code is group << 8 | variant: the group picks an instruction family from the handler
// tables, and the variant an operation of that family. Only the codes that scripts are translated to
// have names; each family lists its other variants.
enum EAsmCode {
    eAsmNop = 0x010B,
    eAsmCdq = 0x010E,
    eAsmAdd = 0x0300,
    eAsmOr = 0x0301,
    eAsmAnd = 0x0304,
    eAsmSub = 0x0305,
    eAsmXor = 0x0306,
    eAsmCmp = 0x0307,
    eAsmLea = 0x0604,
    eAsmInc = 0x0900,
    eAsmDec = 0x0901,
    eAsmNot = 0x0A00,
    eAsmNeg = 0x0A01,
    eAsmIdiv = 0x0A04,
    eAsmImul = 0x0D00,
    eAsmJe = 0x1104,
    eAsmJne = 0x1105,
    eAsmJl = 0x110C,
    eAsmJge = 0x110D,
    eAsmJle = 0x110E,
    eAsmJg = 0x110F,
    eAsmCall = 0x1300,
    eAsmJmp = 0x1400,
    eAsmMov = 0x1600,
    eAsmPop = 0x1800,
    eAsmPush = 0x1900,
    eAsmShl = 0x1A04,
    eAsmShr = 0x1A05,
    eAsmRet = 0x1B00,
};

constexpr int kAsmGroupCount = 0x27;

// The variants of jcc, setcc and cmovcc: o, no, b, ae, e, ne, be, a, s, ns, p, np, l, ge, le, g.
constexpr int kAsmConditionCount = 16;

constexpr int GetAsmGroup(int code)
{
    return (code & 0x7F00) >> 8;
}

// Bit 15 is no part of the group, so a code that has it set is a variant that no family lists.
constexpr int GetAsmVariant(int code)
{
    return code & 0x80FF;
}

#include "machine/code_section.h"

#include <iterator>

namespace {

struct COneByteInstruction {
    EAsmWidth m_nWidth = eAsmWidth8;
    uint8_t m_nOpcode = 0;
};

// A row's position is its variant. The prefixes lock, repne and rep count as instructions of their own.
constexpr COneByteInstruction kOneByteInstructions[] = {
    {eAsmWidth8, 0x27},  // 00 daa
    {eAsmWidth8, 0x2F},  // 01 das
    {eAsmWidth8, 0x37},  // 02 aaa
    {eAsmWidth8, 0x3F},  // 03 aas
    {eAsmWidth16, 0x60}, // 04 pusha
    {eAsmWidth32, 0x60}, // 05 pushad
    {eAsmWidth16, 0x61}, // 06 popa
    {eAsmWidth32, 0x61}, // 07 popad
    {eAsmWidth8, 0x6E},  // 08 outsb
    {eAsmWidth16, 0x6F}, // 09 outsw
    {eAsmWidth32, 0x6F}, // 0A outsd
    {eAsmWidth8, 0x90},  // 0B nop
    {eAsmWidth32, 0x98}, // 0C cwde
    {eAsmWidth16, 0x98}, // 0D cbw
    {eAsmWidth32, 0x99}, // 0E cdq
    {eAsmWidth16, 0x99}, // 0F cwd
    {eAsmWidth8, 0x9B},  // 10 wait
    {eAsmWidth16, 0x9C}, // 11 pushf
    {eAsmWidth32, 0x9C}, // 12 pushfd
    {eAsmWidth16, 0x9D}, // 13 popf
    {eAsmWidth32, 0x9D}, // 14 popfd
    {eAsmWidth8, 0x9F},  // 15 lahf
    {eAsmWidth8, 0xA4},  // 16 movsb
    {eAsmWidth16, 0xA5}, // 17 movsw
    {eAsmWidth32, 0xA5}, // 18 movsd
    {eAsmWidth8, 0xA6},  // 19 cmpsb
    {eAsmWidth16, 0xA7}, // 1A cmpsw
    {eAsmWidth32, 0xA7}, // 1B cmpsd
    {eAsmWidth8, 0xAA},  // 1C stosb
    {eAsmWidth16, 0xAB}, // 1D stosw
    {eAsmWidth32, 0xAB}, // 1E stosd
    {eAsmWidth8, 0xAC},  // 1F lodsb
    {eAsmWidth16, 0xAD}, // 20 lodsw
    {eAsmWidth32, 0xAD}, // 21 lodsd
    {eAsmWidth8, 0xAE},  // 22 scasb
    {eAsmWidth16, 0xAF}, // 23 scasw
    {eAsmWidth32, 0xAF}, // 24 scasd
    {eAsmWidth16, 0xC9}, // 25 leavew
    {eAsmWidth32, 0xC9}, // 26 leave
    {eAsmWidth8, 0xCE},  // 27 into
    {eAsmWidth16, 0xCF}, // 28 iret
    {eAsmWidth32, 0xCF}, // 29 iretd
    {eAsmWidth8, 0xD7},  // 2A xlat
    {eAsmWidth8, 0xF0},  // 2B lock
    {eAsmWidth8, 0xF2},  // 2C repne
    {eAsmWidth8, 0xF3},  // 2D rep
    {eAsmWidth8, 0xF4},  // 2E hlt
    {eAsmWidth8, 0xF5},  // 2F cmc
    {eAsmWidth8, 0xF8},  // 30 clc
    {eAsmWidth8, 0xF9},  // 31 stc
    {eAsmWidth8, 0xFA},  // 32 cli
    {eAsmWidth8, 0xFB},  // 33 sti
    {eAsmWidth8, 0xFC},  // 34 cld
    {eAsmWidth8, 0xFD},  // 35 std
};

constexpr uint8_t kTwoByteInstructions[][2] = {
    {0xD5, 0x0A}, // 00 aad
    {0xD4, 0x0A}, // 01 aam
    {0x0F, 0x06}, // 02 clts
    {0x0F, 0x08}, // 03 invd
    {0x0F, 0x09}, // 04 wbinvd
    {0x0F, 0x77}, // 05 emms
};

} // namespace

int CCodeSection::AsmSimple(int code)
{
    const int variant = GetAsmVariant(code);
    if (variant >= std::ssize(kOneByteInstructions))
        return 0;
    const auto [width, opcode] = kOneByteInstructions[variant];
    return EncodeOp(width, opcode);
}

int CCodeSection::AsmSimple2(int code)
{
    const int variant = GetAsmVariant(code);
    if (variant >= std::ssize(kTwoByteInstructions))
        return 0;
    const auto [first, second] = kTwoByteInstructions[variant];
    return EncodeOp2(eAsmWidth8, first, second);
}

#include "machine/x86/operand_samples.h"
#include "machine/x86/operands.h"
#include "support/disassembly.h"
#include "support/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

void Replace(std::string& text, std::string_view from, std::string_view to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
        text = text.substr(0, at).append(to).append(text, at + from.size());
}

// Picks one of the ways in which the same instruction can be written.
std::string Normalize(std::string text)
{
    static const std::map<std::string, std::string> s_Aliases = {
        {"nop", "xchg eax,eax"}, {"int3", "int 0x3"}, {"ret", "ret 0x0"}, {"retf", "retf 0x0"}};

    Replace(text, "  ", " ");
    Replace(text, "+0x0]", "]");
    // This instruction always works on words, so its operand-size prefix has no effect.
    Replace(text, "data16 arpl", "arpl");
    text.erase(text.find_last_not_of(' ') + 1);
    if (text.ends_with(",1"))
        text.insert(text.size() - 1, "0x");
    if (text.starts_with("mov ") && text.find("ds:") != std::string::npos) {
        for (const char* keyword : {"BYTE PTR ", "DWORD PTR ", "WORD PTR "})
            Replace(text, keyword, "");
    }
    if (text.starts_with("test ") || text.starts_with("xchg ")) {
        std::vector<std::string> operands = Split(text.substr(5), ',');
        std::sort(operands.begin(), operands.end());
        text = text.substr(0, 5) + operands.front() + "," + operands.back();
    }
    return s_Aliases.contains(text) ? s_Aliases.at(text) : text;
}

enum EFamilyTraits { eListedVariants = 0, eAnyVariant = 1, eRelative = 2, eRepeatsRegister = 4 };

// The instructions whose codes count up from m_nCode, and the lists of operands that each must take.
struct CFamily {
    int m_nCode = 0;
    std::string m_strMnemonics{};
    std::string m_strForms{};
    int m_nTraits = eListedVariants;
};

std::string WithConditions(const std::string& stem)
{
    std::string mnemonics;
    for (const std::string& condition : Split("o no b ae e ne be a s ns p np l ge le g", ' '))
        mnemonics += stem + condition + " ";
    return mnemonics;
}

const std::string kWithImmediate = "al,imm8 ax,imm16 eax,imm32 rm8,imm8 rm16,imm16 rm32,imm32 ";
const std::string kBothWays = "rm8,r8 rm16,r16 rm32,r32 r8,rm8 r16,rm16 r32,rm32 ";

const CFamily kFamilies[] = {
    {0x0300, "add or adc sbb and sub xor cmp", kWithImmediate + kBothWays},
    {0x0400, "arpl", "rm16,r16"},
    {0x0600, "lar lsl", "r16,rm16 r32,selector32"},
    {0x0602, "bsf bsr", "r16,rm16 r32,rm32"},
    {0x0604, "lea", "r16,address16 r32,address32"},
    {0x0700, "bt bts btr btc", "rm16,imm8 rm32,imm8 rm16,r16 rm32,r32"},
    {0x0800, "cmpxchg xadd", "rm8,r8 rm16,r16 rm32,r32"},
    {0x0900, "inc dec", "rm8 rm16 rm32"},
    {0x0A00, "not neg mul div idiv", "rm8 rm16 rm32"},
    {0x0B00, "enterw enterw", "imm16,imm8"},
    {0x0C00, "bswap", "r32", eAnyVariant},
    {0x0D00, "imul", "rm8 rm16 rm32 r16,rm16 r32,rm32 r16,rm16,imm16 r32,rm32,imm32", eAnyVariant},
    {0x0D00, "imul", "r16,imm16 r32,imm32", eAnyVariant | eRepeatsRegister},
    {0x0E00, "in", "al,imm8 ax,imm8 eax,imm8 al,dx ax,dx eax,dx", eAnyVariant},
    {0x0F00, "out", "imm8,al imm8,ax imm8,eax dx,al dx,ax dx,eax", eAnyVariant},
    {0x1000, "int", "imm8", eAnyVariant},
    {0x1100, WithConditions("j"), "only8 only16 only32", eRelative},
    {0x1200, "jcxz jecxz", "only8", eRelative},
    {0x1300, "callw", "imm16", eAnyVariant | eRelative},
    {0x1300, "call", "only32", eAnyVariant | eRelative},
    {0x1300, "call", "rm16 rm32", eAnyVariant},
    {0x1400, "jmpw", "only16", eAnyVariant | eRelative},
    {0x1400, "jmp", "only8 only32", eAnyVariant | eRelative},
    {0x1400, "jmp", "rm16 rm32", eAnyVariant},
    {0x1500, "loopne loope loop", "only8", eRelative},
    {0x1600, "mov", kWithImmediate + kBothWays, eAnyVariant},
    {0x1600, "mov", "al,direct8 ax,direct16 eax,direct32 direct8,al direct16,ax direct32,eax", eAnyVariant},
    {0x1700, "movzx movsx", "r16,rm8 r32,rm8 r32,rm16"},
    {0x1800, "pop", "direct16 direct32 r16 r32", eAnyVariant},
    {0x1900, "push", "direct16 direct32 r16 r32 only8 only32", eAnyVariant},
    {0x1900, "pushw", "only16", eAnyVariant},
    {0x1A00, "rol ror rcl rcr shl shr sar", "rm8,imm8 rm16,imm8 rm32,imm8 rm8,cl rm16,cl rm32,cl"},
    {0x1B00, "ret retf", "imm16"},
    {0x1C00, WithConditions("set"), "rm8"},
    {0x1D00, "shld shrd", "rm16,r16,imm8 rm32,r32,imm8 rm16,r16,cl rm32,r32,cl"},
    {0x1E00, "test", kWithImmediate + kBothWays, eAnyVariant},
    {0x1F00, "xchg", kBothWays + "ax,r16 eax,r32 r16,ax r32,eax", eAnyVariant},
    {0x2100, WithConditions("cmov"), "r16,rm16 r32,rm32"},
    {0x2200, "punpcklbw punpcklwd punpckldq", "mm,mm/m32"},
    {0x2300,
     "packsswb pcmpgtb pcmpgtw pcmpgtd packuswb punpckhbw punpckhwd punpckhdq packssdw pcmpeqb pcmpeqw "
     "pcmpeqd pmullw psubusb psubusw pand paddusb paddusw pandn pmulhw psubsb psubsw por paddsb paddsw pxor "
     "pmaddwd psubb psubw psubd paddb paddw paddd",
     "mm,mm/m64"},
    {0x2400, "movq", "mm,mm/m64 mm/m64,mm", eAnyVariant},
    {0x2500, "movd", "mm,rm32 rm32,mm", eAnyVariant},
    {0x2600, "psrlw psrld psrlq psraw psrad psllw pslld psllq", "mm,mm/m64 mm,imm8"},
};

using Samples = std::vector<const COperandSample*>;

// Enough lists of operands for a form to use every sample of each of its classes. The classes are out of
// step with each other, so that exchanged operands show.
std::vector<Samples> ExpandForm(const std::string& form)
{
    const std::vector<std::string> classes = Split(form, ',');
    size_t count = 0;
    for (const std::string& name : classes)
        count = std::max(count, GetOperandSamples(name).size());

    std::vector<Samples> lists(count);
    for (size_t position = 0; position < classes.size(); ++position) {
        const std::vector<COperandSample>& samples = GetOperandSamples(classes[position]);
        for (size_t i = 0; i < count; ++i)
            lists[i].push_back(&samples[(i + position) % samples.size()]);
    }
    return lists;
}

int EmitSamples(CCodeSection& section, int code, const Samples& samples)
{
    std::vector<CAsmOperand> operands;
    for (const COperandSample* sample : samples)
        operands.push_back(sample->m_Operand);
    return Emit(section, code, operands);
}

// The operands as they should read for an instruction that ends at the given offset.
std::string FormatOperands(const CFamily& family, const std::string& form, const Samples& samples, int end)
{
    if (family.m_nTraits & eRelative) {
        const uint32_t target = static_cast<uint32_t>(end) + samples[0]->m_Operand.GetValue();
        return FormatNumber(form.ends_with("16") ? target & 0xFFFF : target);
    }
    std::string text = family.m_nTraits & eRepeatsRegister ? samples[0]->m_strText : "";
    for (const COperandSample* sample : samples)
        text += (text.empty() ? "" : ",") + sample->m_strText;
    return text;
}

void EmitFamily(CCodeSection& section, const CFamily& family, Listing& intended)
{
    for (const std::string& form : Split(family.m_strForms, ' ')) {
        const std::vector<Samples> lists = ExpandForm(form);
        int code = family.m_nCode;
        for (const std::string& mnemonic : Split(family.m_strMnemonics, ' ')) {
            for (const Samples& samples : lists) {
                const int start = section.GetCodeSize();
                const int length = EmitSamples(section, code, samples);
                const int end = section.GetCodeSize();
                intended[start] = mnemonic + " " + FormatOperands(family, form, samples, end);
                ASSERT_TRUE(length > 0 && length == end - start) << intended[start];
            }
            ++code;
        }
    }
}

TEST(Disassembly, EveryFormReadsBackAsIntended)
{
    CCodeSection section;
    Listing intended;
    for (const CFamily& family : kFamilies)
        ASSERT_NO_FATAL_FAILURE(EmitFamily(section, family, intended));

    Listing listing = Disassemble(section.GetCode(), "intel");
    EXPECT_EQ(listing.size(), intended.size());
    int mismatches = 0;
    for (const auto& [offset, text] : intended) {
        if (Normalize(listing[offset]) != Normalize(text)) {
            ADD_FAILURE() << '"' << text << "\" reads back as \"" << listing[offset] << '"';
            ASSERT_LT(++mismatches, 20);
        }
    }
}

// The AT&T syntax is used here because it has the operand size in the mnemonic.
TEST(Disassembly, InstructionsWithoutOperandsReadBackAsIntended)
{
    const std::pair<int, const char*> groups[] = {
        {0x0100, "daa das aaa aas pushaw pushal popaw popal outsb outsw outsl nop cwtl cbtw cltd cwtd fwait "
                 "pushfw pushfl popfw popfl lahf movsb movsw movsl cmpsb cmpsw cmpsl stosb stosw stosl lodsb "
                 "lodsw lodsl scasb scasw scasl leavew leavel into iretw iretl xlat lock repnz rep hlt cmc "
                 "clc stc cli sti cld std"},
        {0x0200, "aad aam clts invd wbinvd emms"},
        {0x1B00, "retl lretl"},
    };
    constexpr int kMovsb = 0x0116;
    CCodeSection section;
    Listing intended;
    for (auto [code, mnemonics] : groups) {
        for (const std::string& mnemonic : Split(mnemonics, ' ')) {
            intended[section.GetCodeSize()] = mnemonic;
            ASSERT_GT(section.Emit0(code++), 0) << mnemonic;
            // A prefix needs an instruction to apply to.
            section.Emit0(kMovsb);
        }
        EXPECT_EQ(section.Emit0(code), 0) << "after " << mnemonics;
    }

    Listing listing = Disassemble(section.GetCode(), "att,suffix");
    for (const auto& [offset, mnemonic] : intended)
        EXPECT_EQ(listing[offset].substr(0, listing[offset].find(' ')), mnemonic);
}

TEST(Disassembly, AVariantPastTheListIsRefusedUnlessTheFamilyIgnoresIt)
{
    std::map<int, const CFamily*> lastOfGroup;
    for (const CFamily& family : kFamilies)
        lastOfGroup[GetAsmGroup(family.m_nCode)] = &family;

    for (const auto& [group, family] : lastOfGroup) {
        const int code = family->m_nCode + static_cast<int>(Split(family->m_strMnemonics, ' ').size());
        const Samples samples = ExpandForm(Split(family->m_strForms, ' ').front()).front();
        CCodeSection section;
        EXPECT_EQ(EmitSamples(section, code, samples) > 0, (family->m_nTraits & eAnyVariant) != 0) << group;
    }
}

} // namespace

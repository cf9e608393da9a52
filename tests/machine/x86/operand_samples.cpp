#include "machine/x86/operand_samples.h"

#include "support/text.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

using Samples = std::vector<COperandSample>;

Samples operator+(Samples left, const Samples& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

Samples Registers(int first, const std::string& names)
{
    Samples samples;
    for (const std::string& name : Split(names, ' '))
        samples.push_back({CAsmRegister(first++), name});
    return samples;
}

const Samples kRegisters32 = Registers(eRegEAX, "eax ecx edx ebx esp ebp esi edi");

Samples Immediates(std::initializer_list<int32_t> values, uint32_t mask, bool fixup = false)
{
    Samples samples;
    for (int32_t value : values)
        samples.push_back({CAsmImmediate(value, fixup), FormatNumber(value & mask)});
    return samples;
}

std::string FormatAddress(int base, int index, int scale, int32_t displacement)
{
    if (!base && !index)
        return "ds:" + FormatNumber(displacement);
    std::string text = "[";
    if (base)
        text += kRegisters32[base - eRegEAX].m_strText + (index ? "+" : "");
    if (index)
        text += kRegisters32[index - eRegEAX].m_strText + "*" + std::to_string(scale);
    return text + (displacement < 0 ? "-" : "+") + FormatNumber(std::abs(displacement)) + "]";
}

Samples DirectMemory(int size, const std::string& keyword)
{
    return {{CAsmMemory(eRegNone, eRegNone, 0, 0x12345678, size), keyword + "ds:0x12345678"},
            {CAsmMemory(eRegNone, eRegNone, 0, 4, size, true), keyword + "ds:0x4"}};
}

Samples Memory(int size, const std::string& keyword)
{
    Samples samples = DirectMemory(size, keyword);
    const auto add = [&](int base, int index, int scale, int32_t displacement, bool fixup = false) {
        samples.push_back({CAsmMemory(base, index, scale, displacement, size, fixup),
                           keyword + FormatAddress(base, index, scale, displacement)});
    };
    for (int base : {eRegEAX, eRegESP, eRegEBP}) {
        for (int32_t displacement : {-129, -128, 0, 127, 128}) {
            add(base, eRegNone, 0, displacement);
            add(base, eRegESI, 1, displacement);
            add(base, eRegEBP, 2, displacement);
            add(base, eRegEAX, 4, displacement);
            add(base, eRegEDI, 8, displacement);
        }
        add(base, eRegNone, 0, 0, true);
    }
    for (int reg : {eRegECX, eRegEDX, eRegEBX, eRegESI, eRegEDI}) {
        add(reg, eRegNone, 0, 0);
        add(eRegNone, reg, 4, 8);
    }
    return samples;
}

std::map<std::string, Samples> MakeClasses()
{
    const Samples r8 = Registers(eRegAL, "al cl dl bl ah ch dh bh");
    const Samples r16 = Registers(eRegAX, "ax cx dx bx sp bp si di");
    const Samples mm = Registers(eRegMM0, "mm0 mm1 mm2 mm3 mm4 mm5 mm6 mm7");
    const Samples only8 = Immediates({0, 1, 3, 127, -128}, ~0u);
    const Samples only16 = Immediates({128, -129, 32767, -32768}, 0xFFFF);
    const Samples only32 = Immediates({32768, -32769, INT32_MIN}, ~0u) + Immediates({1}, ~0u, true);
    return {
        {"al", {r8[0]}},
        {"cl", {r8[1]}},
        {"ax", {r16[0]}},
        {"dx", {r16[2]}},
        {"eax", {kRegisters32[0]}},
        {"r8", r8},
        {"r16", r16},
        {"r32", kRegisters32},
        {"mm", mm},
        {"rm8", r8 + Memory(1, "BYTE PTR ")},
        {"rm16", r16 + Memory(2, "WORD PTR ")},
        {"rm32", kRegisters32 + Memory(4, "DWORD PTR ")},
        {"mm/m32", mm + Memory(4, "DWORD PTR ")},
        {"mm/m64", mm + Memory(4, "QWORD PTR ")},
        {"address16", Memory(2, "")},
        {"address32", Memory(4, "")},
        // A segment selector is read as a word, whatever the size of the instruction.
        {"selector32", kRegisters32 + Memory(4, "WORD PTR ")},
        {"direct8", DirectMemory(1, "BYTE PTR ")},
        {"direct16", DirectMemory(2, "WORD PTR ")},
        {"direct32", DirectMemory(4, "DWORD PTR ")},
        {"imm8", Immediates({0, 1, 3, 127, -128}, 0xFF)},
        {"imm16", Immediates({0, 1, 127, -128}, 0xFFFF) + only16},
        {"imm32", only8 + Immediates({128, -129}, ~0u) + only32},
        // These leave out the values that a narrower form would take.
        {"only8", only8},
        {"only16", only16},
        {"only32", only32},
    };
}

} // namespace

const std::vector<COperandSample>& GetOperandSamples(const std::string& className)
{
    static const std::map<std::string, Samples> s_Classes = MakeClasses();
    return s_Classes.at(className);
}

std::string FormatNumber(uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", value);
    return text;
}

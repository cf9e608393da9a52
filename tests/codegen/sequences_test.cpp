// A source must keep compiling to the same file, so the exact instructions matter and not only their effect.
// These tests read them back with objdump.

#include "support/compile.h"
#include "support/disassembly.h"
#include "support/text.h"

#include <gtest/gtest.h>

#include <regex>
#include <utility>

namespace {

// Every case is the body of the function F.
std::string MakeSource(const std::string& body)
{
    // The order is part of the expected results: the members take the offsets in kVariableNames,
    // Second gets number 1, and F comes before the states so that ListFirstRoutine finds it at the
    // start.
    return R"(unit "Test" {
        int a, b, c;
        unit o, p;
        int ints[];
        unit units[];
        mission uncounted;
        state First;
        state Second;
        function void F(int n, unit u) {
        )" +
           body +
           R"(
        }
        state First {}
        state Second {}
    })";
}

// Keys have no size prefix, as FormatOperand has cut it off by then. Locals and temporaries share
// the slots below ebp.
const std::map<std::string, std::string> kVariableNames = {
    {"[esi]", "state"},          {"[esi+0x8]", "a"},  {"[esi+0xc]", "b"},     {"[esi+0x10]", "c"},
    {"[esi+0x14]", "o"},         {"[esi+0x18]", "p"}, {"[esi+0x1c]", "ints"}, {"[esi+0x20]", "units"},
    {"[esi+0x24]", "uncounted"}, {"[ebp+0x8]", "n"},  {"[ebp+0xc]", "u"},     {"[ebp-0x4]", "t0"},
    {"[ebp-0x8]", "t1"},         {"[ebp-0xc]", "t2"},
};

std::string FormatOperand(std::string operand)
{
    if (operand.starts_with("DWORD PTR "))
        operand.erase(0, operand.find('['));
    // Decimal output makes 0x7f read 127. An operand such as 0xffffffff does not fit an int, hence
    // std::stoll.
    if (operand.starts_with("0x"))
        return std::to_string(std::stoll(operand, nullptr, 16));
    return kVariableNames.contains(operand) ? kVariableNames.at(operand) : operand;
}

std::string FormatInstruction(const std::string& text)
{
    // cdq and the like have no gap, so both searches give npos. Split must return nothing for the
    // empty string then, or a trailing space would spoil the comparison.
    const size_t gap = text.find(' ');
    std::string formatted = text.substr(0, gap);
    const size_t operands = text.find_first_not_of(' ', gap);
    char separator = ' ';
    for (const std::string& operand : Split(operands == text.npos ? "" : text.substr(operands), ','))
        formatted += std::exchange(separator, ',') + FormatOperand(operand);
    return formatted;
}

// The first routine of the module in one line. Labels are numbered from the top, and a native is shown by id.
std::string ListFirstRoutine(const CModuleImage& image)
{
    Listing listing = Disassemble(image.GetCode().first(image.GetStateTable()[0]));
    // Targets are gathered before any line is written, because a forward jump needs its label
    // early. Jumps to one offset share an entry, and the map's order makes L1 the topmost.
    std::map<int, std::string> labels;
    for (auto& [offset, text] : listing) {
        text = FormatInstruction(text);
        if (text.starts_with('j'))
            labels[std::stoi(text.substr(text.find(' ')))];
    }
    for (int number = 0; auto& [offset, name] : labels)
        name = 'L' + std::to_string(++number);
    // The fixup points at the operand, one byte past the opcode. Fixups of later routines are not
    // in the listing and are passed over; a call without one keeps its target, so F calling itself
    // reads call 0.
    for (const CImportFixup& call : image.GetImportFixups()) {
        if (listing.contains(call.m_nOffset - 1))
            listing[call.m_nOffset - 1] = "call #" + std::to_string(call.m_nNativeId);
    }

    std::string line;
    for (auto& [offset, text] : listing) {
        if (const size_t operand = text.find(' ') + 1; text.starts_with('j'))
            text = text.substr(0, operand) + labels[std::stoi(text.substr(operand))];
        line += (labels.contains(offset) ? labels[offset] + ": " : "") + text + "; ";
    }
    return line;
}

// The natives that no source names are 171 $AddRef and 172 $Release of a unit; 2784 $Delete, 2786 $SetAt and
// 2787 $GetAt of an int array; and 2804 $SetAt and 2805 $GetAt of a unit array.
struct CCase {
    const char* m_pSource = nullptr;
    const char* m_pCode = nullptr; // without prologue and epilogue
};

void ExpectSequences(std::initializer_list<CCase> cases)
{
    // Cuts the prologue with its zeroing of the frame, and the epilogue with the separator before
    // it. ret 8 pops the two arguments of F, so other parameters would need another number here.
    static const std::regex s_Frame("^push ebp; mov ebp,esp; (sub esp,\\d+; xor eax,eax; (mov t.,eax; )+)?|"
                                    ";? ?(mov esp,ebp; )?pop ebp; ret 8; $");
    // A row that does not compile ends the whole call, since ASSERT_TRUE returns from this
    // function, whereas a wrong sequence is reported and the next row still runs.
    for (const CCase& row : cases) {
        const CCompiledSource compiled(MakeSource(row.m_pSource));
        ASSERT_TRUE(compiled.Succeeded()) << row.m_pSource << '\n' << compiled.GetMessages();
        EXPECT_EQ(std::regex_replace(ListFirstRoutine(compiled.GetImage()), s_Frame, ""), row.m_pCode)
            << row.m_pSource;
    }
}

TEST(Sequences, Operators)
{
    // Constant shift counts are taken modulo 128: 127 stays, 128 becomes 0 and 130 becomes 2. A
    // unary plus emits nothing but stops b from being a direct operand, so a waits in t0; for a -
    // +b the subtraction gives b - a, and neg corrects the sign.
    ExpectSequences({
        {"~-+a;", "mov eax,a; neg eax; not eax"},
        {"++a; --n;", "mov eax,a; inc eax; mov a,eax; mov eax,n; dec eax; mov n,eax"},
        {"a = b = true;", "mov eax,1; mov b,eax; mov a,eax"},

        {"a & 1 ^ 2 | 3 + 4 - 5;", "mov eax,a; and eax,1; xor eax,2; or eax,3; add eax,4; sub eax,5"},
        {"a * 2 / 3 % 4;", "mov eax,a; mov edx,2; imul edx; cdq; mov ecx,3; idiv ecx; "
                           "cdq; mov ecx,4; idiv ecx; mov eax,edx"},
        {"a << 1 >> 127 << 128 >> 130;", "mov eax,a; shl eax,1; shr eax,127; shl eax,0; shr eax,2"},

        {"a & b ^ c | n + b - c;", "mov eax,a; and eax,b; xor eax,c; or eax,n; add eax,b; sub eax,c"},
        {"a * b / c % n;", "mov eax,a; imul b; cdq; idiv c; cdq; idiv n; mov eax,edx"},
        {"a << b >> c;", "mov eax,a; mov ecx,b; shl eax,cl; mov ecx,c; shr eax,cl"},

        {"a - +b;", "mov eax,a; mov t0,eax; mov eax,b; sub eax,t0; neg eax"},
        {"a / +b;", "mov eax,a; mov t0,eax; mov eax,b; mov edx,eax; mov eax,t0; mov ecx,edx; cdq; idiv ecx"},
        {"a % +b;", "mov eax,a; mov t0,eax; mov eax,b; mov edx,eax; mov eax,t0; mov ecx,edx; cdq; idiv ecx; "
                    "mov eax,edx"},
        {"a >> +b;", "mov eax,a; mov t0,eax; mov eax,b; mov ecx,eax; mov eax,t0; shr eax,cl"},
    });
}

TEST(Sequences, TemporariesAreSharedUnlessNested)
{
    // A product frees t0 for the next one, whereas the nested row keeps a, b and c waiting at once
    // in three slots. A declared local takes t0 itself. a + (b + c) needs no temporary, as it is
    // compiled as (b + a) + c.
    ExpectSequences({
        {"(a + b) * (b + c) * (c + n);", "mov eax,a; add eax,b; mov t0,eax; mov eax,b; add eax,c; imul t0; "
                                         "mov t0,eax; mov eax,c; add eax,n; imul t0"},
        {"{ { a * (b + c * (n + 1)); } }",
         "mov eax,a; mov t0,eax; mov eax,b; mov t1,eax; mov eax,c; mov t2,eax; "
         "mov eax,n; add eax,1; imul t2; add eax,t1; imul t0"},
        {"int local; a ^ -b;", "mov eax,a; mov t1,eax; mov eax,b; neg eax; xor eax,t1"},
        {"a + (b + c);", "mov eax,b; add eax,a; add eax,c"},
    });
}

TEST(Sequences, Calls)
{
    // Arguments are pushed from last to first, then the object, which is ebx when the call names
    // none. Trace, F and SendCustomEvent get no object. Create receives the address of ints
    // through lea, GetSize its value.
    ExpectSequences({
        {"Trace(a);", "mov eax,a; push eax; call #11"},
        {"CallMoveToPoint(a, b, 0);",
         "mov eax,0; push eax; mov eax,b; push eax; mov eax,a; push eax; push ebx; call #115"},
        {"u.DistanceTo(a, b);", "mov eax,b; push eax; mov eax,a; push eax; mov eax,u; push eax; call #132"},
        {"ints.GetSize();", "mov eax,ints; push eax; call #2780"},
        {"ints.Create(a);", "mov eax,a; push eax; lea eax,ints; push eax; call #2783"},
        {"uncounted.SendCustomEvent(a, a, a, a, a);",
         "mov eax,a; push eax; mov eax,a; push eax; mov eax,a; push eax; "
         "mov eax,a; push eax; mov eax,a; push eax; call #525"},
        {"F(a, null);", "mov eax,0; push eax; mov eax,a; push eax; call 0"},
    });
}

TEST(Sequences, Elements)
{
    // A write computes the value before the index. An increment needs the index twice: b + 1 is
    // simply computed again, but a second --b would change b once more, so the index is kept in
    // t0. The extra push in c = ints[b] = a saves the value as the result.
    ExpectSequences({
        {"a = ints[b];", "mov eax,b; push eax; mov eax,ints; push eax; call #2787; mov a,eax"},
        {"ints[b] = a;", "mov eax,a; push eax; mov eax,b; push eax; mov eax,ints; push eax; call #2786"},
        {"verify ints[b] = a;",
         "mov eax,a; push eax; mov eax,b; push eax; mov eax,ints; push eax; call #2786"},
        {"if (a) ints[b] = a;",
         "mov eax,a; and eax,eax; je L1; "
         "mov eax,a; push eax; mov eax,b; push eax; mov eax,ints; push eax; call #2786; L1:"},
        {"c = ints[b] = a;", "mov eax,a; push eax; push eax; mov eax,b; push eax; mov eax,ints; push eax; "
                             "call #2786; pop eax; mov c,eax"},
        {"++ints[b + 1];", "mov eax,b; add eax,1; push eax; mov eax,ints; push eax; call #2787; inc eax; "
                           "push eax; mov eax,b; add eax,1; push eax; mov eax,ints; push eax; call #2786"},
        {"++ints[--b];",
         "mov eax,b; dec eax; mov b,eax; mov t0,eax; push eax; mov eax,ints; push eax; call #2787; "
         "inc eax; push eax; mov eax,t0; push eax; mov eax,ints; push eax; call #2786"},
        {"ints[--b] = a;",
         "mov eax,a; push eax; mov eax,b; dec eax; mov b,eax; push eax; mov eax,ints; push eax; call #2786"},
    });
}

TEST(Sequences, Objects)
{
    // The new object is counted before the old one is released, so assigning an object to itself
    // cannot free it in between. Locals are released at the end, with the result saved on the
    // stack meanwhile. An assigned parameter is counted on entry, so u = null releases a reference
    // of its own and not the caller's.
    ExpectSequences({
        {"o = u;",
         "mov eax,u; push eax; push eax; call #171; mov eax,o; push eax; call #172; pop eax; mov o,eax"},
        {"o = null;", "mov eax,o; push eax; call #172; mov eax,0; mov o,eax"},
        {"units[a] = p;",
         "mov eax,p; push eax; push eax; call #171; "
         "mov eax,a; push eax; mov eax,units; push eax; call #2805; push eax; call #172; pop eax; "
         "push eax; mov eax,a; push eax; mov eax,units; push eax; call #2804"},
        {"uncounted = uncounted;", "mov eax,uncounted; mov uncounted,eax"},
        {"unit first; int list[]; unit second;",
         "xor eax,eax; mov t0,eax; mov t2,eax; push eax; mov eax,t0; push eax; call #172; "
         "lea eax,t1; push eax; call #2784; mov eax,t2; push eax; call #172; pop eax"},
        {"u = null;", "mov eax,u; push eax; call #171; mov eax,u; push eax; call #172; mov eax,0; mov u,eax; "
                      "push eax; mov eax,u; push eax; call #172; pop eax"},
    });
}

TEST(Sequences, Conditions)
{
    // The jump skips the body, so a < b gives jge and ! turns it back to jl. With b + c on the
    // right, eax holds the sum and t0 holds a, so cmp has its operands swapped and the skip is
    // jle.
    ExpectSequences({
        {"if (a < b);", "mov eax,a; cmp eax,b; jge L1; L1:"},
        {"if (!(a < 5));", "mov eax,a; cmp eax,5; jl L1; L1:"},
        {"if (o != null);", "mov eax,o; cmp eax,0; je L1; L1:"},
        {"if (a < b + c);", "mov eax,a; mov t0,eax; mov eax,b; add eax,c; cmp eax,t0; jle L1; L1:"},
        {"if (!!1);", "mov eax,1; and eax,eax; je L1; L1:"},
        {"if (!(a || b)) 1;",
         "mov eax,a; and eax,eax; jne L1; mov eax,b; and eax,eax; jne L1; mov eax,1; L1:"},
        {"if ((a || b) && c) 1;", "mov eax,a; and eax,eax; jne L1; mov eax,b; and eax,eax; je L2; "
                                  "L1: mov eax,c; and eax,eax; je L2; mov eax,1; L2:"},
        {"a = !b;", "mov eax,b; and eax,eax; jne L1; mov eax,1; jmp L2; L1: xor eax,eax; L2: mov a,eax"},
    });
}

TEST(Sequences, Statements)
{
    // Each turn of a loop takes 1 from edi, and at zero or below the routine ends with result 0.
    // continue still goes through this count, break does not. assert drops its whole expression,
    // even an assignment, while verify keeps the call.
    ExpectSequences({
        {"if (a) 1; else 2;", "mov eax,a; and eax,eax; je L1; mov eax,1; jmp L2; L1: mov eax,2; L2:"},
        {"while (a) { continue; 1; break; 2; }",
         "L1: mov eax,a; and eax,eax; je L3; jmp L2; mov eax,1; jmp L3; "
         "L2: sub edi,1; jle L3; jmp L1; L3: xor eax,eax"},
        {"for (1; a; 2) 3; 4;", "mov eax,1; L1: mov eax,a; and eax,eax; je L2; sub edi,1; jle L3; mov eax,3; "
                                "mov eax,2; jmp L1; L2: mov eax,4; L3: xor eax,eax"},
        {"for (;;) return;", "L1: sub edi,1; jle L2; jmp L3; jmp L1; L2: xor eax,eax; L3:"},
        {"do 1; while (a > b);",
         "L1: mov eax,1; sub edi,1; jle L2; mov eax,a; cmp eax,b; jg L1; L2: xor eax,eax"},
        {"return; while (a);", "jmp L1; L1:"},
        {"state Second; state;", "mov eax,1; mov state,eax"},
        {"assert u = GetAttacker(); verify GetLatestAttacker();", "push ebx; call #70"},
    });
}

} // namespace

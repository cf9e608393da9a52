/*
 * Joins the game and 32-bit generated code in both directions. A native call lands on a numbered
 * stub, which passes its number through GameDispatchNative to the game in s_pGame and then takes
 * the arguments off the stack. The other way, CallWatched has GameCallRoutine load marks into the
 * registers, run the routine and store what it left there, and reports each difference.
 * ConnectNatives must come before any native call, since it sets both s_pGame and the table of
 * stubs.
 */
#include "support/game/glue.h"

#include "model/signature.h"
#include "support/game/game.h"

#include <cstdlib>
#include <vector>

namespace {

// The assembly code below relies on these two and on the layout of CRegisters.
constexpr int kEntryCount = 3000;
// A stub is a mov and a jmp, ten bytes at most, which .balign pads to 16, so stub n starts 16 * n
// bytes after the first.
constexpr int kEntrySize = 16;

struct CRegisters {
    uint32_t m_nEbx = 0xB0B0B0B0;
    uint32_t m_nEcx = 0xC0C0C0C0;
    uint32_t m_nEsi = 0x51515151;
    uint32_t m_nEdi = 0xD1D1D1D1;
    uint32_t m_nEbp = 0xBBBBBBBB;
    uint32_t m_nEsp = 0;            // relative to where it stood before the arguments were pushed
    uint32_t m_nAbove = 0x57AC57AC; // the word on the stack above the arguments
};

constexpr struct {
    const char* m_pName;
    uint32_t CRegisters::*m_pValue;
} kWatched[] = {
    {"ebx", &CRegisters::m_nEbx},
    {"ecx", &CRegisters::m_nEcx},
    {"esi", &CRegisters::m_nEsi},
    {"edi", &CRegisters::m_nEdi},
    {"ebp", &CRegisters::m_nEbp},
    {"esp", &CRegisters::m_nEsp},
    {"the caller's stack", &CRegisters::m_nAbove},
};

constexpr uint32_t kRubbish = 0xDEADEA00;

// A stub receives only the native's own arguments, so the game has to be found through this.
CGame* s_pGame = nullptr;

} // namespace

extern "C" {

void GameNativeEntries();

// Loads the registers, calls the routine with the words as its arguments, and stores the registers again.
int32_t GameCallRoutine(uint32_t routine, const int32_t* words, int count, CRegisters* registers);

// Gives the result in eax, and in edx the number of bytes that the arguments take.
[[gnu::visibility("hidden")]] uint64_t GameDispatchNative(int id, const int32_t* arguments)
{
    const CNativeInfo& native = GetNativeCatalog().at(id);
    const size_t count = native.m_aArguments.size();
    const uint32_t result = s_pGame->CallNative(native, {arguments, count});
    // The high half arrives in edx and the low half in eax. With three arguments edx is 12, which
    // the stub adds to esp.
    return uint64_t{count * sizeof(int32_t)} << 32 | (native.m_Result == eValueVoid ? kRubbish : result);
}

} // extern "C"

// GameCallRoutine notes its stack position in .Lframe and keeps the former value on the stack, so
// that calls can nest. It pushes the words from last to first, and its loop needs at least one.
// Afterwards esp is stored relative to that position: 0 when the routine removed its arguments,
// 0xFFFFFFF8 when it left two words, 4 when it took one too many. The offsets 0 to 24 used with
// the registers pointer follow the order of the fields in CRegisters.
asm(R"(
    .pushsection .text
    .balign 16
GameNativeEntries:
    .set .Lid, 0
    .rept 3000
    mov $.Lid, %eax
    jmp .Lnative
    .balign 16
    .set .Lid, .Lid + 1
    .endr

.Lnative:
    push %ebp
    mov %esp, %ebp
    and $-16, %esp              # Generated code does not align the stack, and C++ relies on it.
    sub $8, %esp
    lea 8(%ebp), %ecx
    push %ecx
    push %eax
    call GameDispatchNative
    leave
    pop %ecx                    # The return address moves up over the arguments.
    add %edx, %esp
    push %ecx
    mov $0xDEADEC00, %ecx
    mov $0xDEADED00, %edx
    ret

    .lcomm .Lframe, 4           # No register can be trusted to lead back to the frame.
GameCallRoutine:
    push %ebp
    push %ebx
    push %esi
    push %edi
    call 1f
1:  pop %edx
    pushl .Lframe-1b(%edx)      # A native may call a routine in turn.
    mov 36(%esp), %ebp
    pushl 24(%ebp)
    mov %esp, .Lframe-1b(%edx)
    mov 28(%esp), %eax
    mov 32(%esp), %esi
    mov 36(%esp), %ecx
2:  pushl -4(%esi,%ecx,4)
    loop 2b
    mov 0(%ebp), %ebx
    mov 4(%ebp), %ecx
    mov 8(%ebp), %esi
    mov 12(%ebp), %edi
    mov 16(%ebp), %ebp
    call *%eax

    sub $256, %esp              # Keeps clear of the frame even if the routine removed too much.
    push %eax
    call 3f
3:  pop %eax
    mov .Lframe-3b(%eax), %edx
    xchg %eax, (%esp)
    push %eax
    mov 40(%edx), %eax
    mov %ebx, 0(%eax)
    mov %ecx, 4(%eax)
    mov %esi, 8(%eax)
    mov %edi, 12(%eax)
    mov %ebp, 16(%eax)
    mov %eax, %ebp
    pop %eax
    pop %ebx
    lea 256(%esp), %ecx
    sub %edx, %ecx
    mov %ecx, 20(%ebp)
    mov %edx, %esp
    popl 24(%ebp)
    popl .Lframe-3b(%ebx)
    pop %edi
    pop %esi
    pop %ebx
    pop %ebp
    ret
    .popsection
)");

void ConnectNatives(CGame& game)
{
    const int count = GetNativeCatalog().size();
    // A larger catalog would give addresses beyond the last stub, where no entry begins.
    if (count > kEntryCount)
        std::abort();
    s_pGame = &game;
    g_NativeFunctions.SetSize(count);
    char* entry = reinterpret_cast<char*>(GameNativeEntries);
    for (void*& address : g_NativeFunctions) {
        address = entry;
        entry += kEntrySize;
    }
}

int32_t CallWatched(CGame& game, std::string_view name, uint32_t routine, int32_t* instance,
                    std::span<const int32_t> arguments)
{
    // The instance comes first, so there is at least one word even for a routine without
    // arguments, as GameCallRoutine requires.
    std::vector<int32_t> words{reinterpret_cast<int32_t>(instance)};
    words.insert(words.end(), arguments.begin(), arguments.end());

    CRegisters registers;
    const int32_t result = GameCallRoutine(routine, words.data(), words.size(), &registers);
    // By now registers holds what the routine left, while a fresh CRegisters holds what went in. A
    // routine Move that loses esi gives "Move changed esi".
    for (const auto& [what, value] : kWatched) {
        if (registers.*value != CRegisters().*value)
            game.ReportFault(std::string(name) + " changed " + what);
    }
    return result;
}

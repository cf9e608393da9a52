#include "machine/x86/handler_tables.h"

#include <initializer_list>
#include <utility>

// Never defined, and called only where a table is made at compile time: a group beyond the tables stops the
// build with this name in the message.
void RaiseAsmGroupCountAbove(int group);

namespace {

template <class Handler>
consteval AsmHandlerTable<Handler> InitAsmTable(Handler invalid,
                                                std::initializer_list<std::pair<int, Handler>> families)
{
    AsmHandlerTable<Handler> table{};
    table.fill(invalid);
    for (const auto& [group, family] : families) {
        if (group >= kAsmGroupCount)
            RaiseAsmGroupCountAbove(group);
        table[group] = family;
    }
    return table;
}

} // namespace

// clang-format off
constinit const AsmHandlerTable<AsmHandler0> g_AsmHandlers0 = InitAsmTable(&CCodeSection::AsmInvalid0, {
    {0x01, &CCodeSection::AsmSimple},
    {0x02, &CCodeSection::AsmSimple2},
    {0x1B, &CCodeSection::AsmRet},
});

constinit const AsmHandlerTable<AsmHandler1> g_AsmHandlers1 = InitAsmTable(&CCodeSection::AsmInvalid1, {
    {0x05, &CCodeSection::AsmGroup5},
    {0x09, &CCodeSection::AsmIncDec},
    {0x0A, &CCodeSection::AsmUnary},
    {0x0C, &CCodeSection::AsmBswap},
    {0x0D, &CCodeSection::AsmImul1},
    {0x10, &CCodeSection::AsmInt},
    {0x11, &CCodeSection::AsmJcc},
    {0x12, &CCodeSection::AsmJcxz},
    {0x13, &CCodeSection::AsmCall},
    {0x14, &CCodeSection::AsmJmp},
    {0x15, &CCodeSection::AsmLoop},
    {0x18, &CCodeSection::AsmPop},
    {0x19, &CCodeSection::AsmPush},
    {0x1B, &CCodeSection::AsmRetImm},
    {0x1C, &CCodeSection::AsmSetcc},
});

constinit const AsmHandlerTable<AsmHandler2> g_AsmHandlers2 = InitAsmTable(&CCodeSection::AsmInvalid2, {
    {0x03, &CCodeSection::AsmAlu},
    {0x04, &CCodeSection::AsmArpl},
    {0x06, &CCodeSection::AsmRegRM},
    {0x07, &CCodeSection::AsmBitTest},
    {0x08, &CCodeSection::AsmXadd},
    {0x0B, &CCodeSection::AsmEnter},
    {0x0D, &CCodeSection::AsmImul2},
    {0x0E, &CCodeSection::AsmIn},
    {0x0F, &CCodeSection::AsmOut},
    {0x16, &CCodeSection::AsmMov},
    {0x17, &CCodeSection::AsmMovExtend},
    {0x1A, &CCodeSection::AsmShift},
    {0x1E, &CCodeSection::AsmTest},
    {0x1F, &CCodeSection::AsmXchg},
    {0x20, &CCodeSection::AsmMove0F10},
    {0x21, &CCodeSection::AsmCmov},
    {0x22, &CCodeSection::AsmMmxUnpack},
    {0x23, &CCodeSection::AsmMmxArith},
    {0x24, &CCodeSection::AsmMovq},
    {0x25, &CCodeSection::AsmMovd},
    {0x26, &CCodeSection::AsmMmxShift},
});

constinit const AsmHandlerTable<AsmHandler3> g_AsmHandlers3 = InitAsmTable(&CCodeSection::AsmInvalid3, {
    {0x0D, &CCodeSection::AsmImul3},
    {0x1D, &CCodeSection::AsmShiftDouble},
});
// clang-format on

int CCodeSection::AsmInvalid0(int)
{
    return 0;
}

int CCodeSection::AsmInvalid1(int, const CAsmOperand&)
{
    return 0;
}

int CCodeSection::AsmInvalid2(int, const CAsmOperand&, const CAsmOperand&)
{
    return 0;
}

int CCodeSection::AsmInvalid3(int, const CAsmOperand&, const CAsmOperand&, const CAsmOperand&)
{
    return 0;
}

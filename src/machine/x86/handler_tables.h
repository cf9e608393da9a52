#pragma once

#include "machine/code_section.h"

#include <array>

using AsmHandler0 = CCodeSection::Family0 CCodeSection::*;
using AsmHandler1 = CCodeSection::Family1 CCodeSection::*;
using AsmHandler2 = CCodeSection::Family2 CCodeSection::*;
using AsmHandler3 = CCodeSection::Family3 CCodeSection::*;

template <class Handler>
using AsmHandlerTable = std::array<Handler, kAsmGroupCount>;

// The instruction family of each group, for each number of operands. Where there is none, the entry
// refuses everything. No emit call takes three operands, so those families are only called directly.
extern const AsmHandlerTable<AsmHandler0> g_AsmHandlers0;
extern const AsmHandlerTable<AsmHandler1> g_AsmHandlers1;
extern const AsmHandlerTable<AsmHandler2> g_AsmHandlers2;
extern const AsmHandlerTable<AsmHandler3> g_AsmHandlers3;

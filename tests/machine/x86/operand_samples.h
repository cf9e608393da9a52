#pragma once

#include "machine/x86/operand.h"

#include <string>
#include <vector>

// An operand, and how a disassembler writes it in Intel syntax.
struct COperandSample {
    CAsmOperand m_Operand{};
    std::string m_strText{};
};

// The samples of a class of operands, which is named much as in the processor's manual: "rm32", "imm8",
// "al". Memory classes cover the edges of addressing, and immediate classes those of their range.
const std::vector<COperandSample>& GetOperandSamples(const std::string& className);

std::string FormatNumber(uint32_t value);

#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>

// The text of each instruction by its offset.
using Listing = std::map<int, std::string>;

// What objdump reads in 32-bit x86 code; empty when it fails. The syntax is its -M option.
Listing Disassemble(std::span<const uint8_t> code, const std::string& syntax = "intel");

#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Platform {

// A fresh random GUID in its stored layout, whose first three fields are little-endian. All zero
// when the system has no randomness to give.
std::array<uint8_t, 16> CreateGuidBytes();

// Empty when the system cannot tell.
std::string GetHostName();

} // namespace Platform

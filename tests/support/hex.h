#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Bytes as the tests write them: "8B 45 FC".
std::string ToHex(std::span<const uint8_t> bytes);
std::string ToHex(std::string_view bytes);
std::string FromHex(std::string_view hex);

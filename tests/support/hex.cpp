/*
 * Turns bytes into hex text with spaces between them, and such text back into bytes.
 */
#include "support/hex.h"

#include <sstream>

std::string ToHex(std::span<const uint8_t> bytes)
{
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string hex;
    for (uint8_t byte : bytes) {
        if (!hex.empty())
            hex += ' ';
        // The high four bits come first, so 10 and 255 give "0A FF".
        hex += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    }
    return hex;
}

std::string ToHex(std::string_view bytes)
{
    return ToHex({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

std::string FromHex(std::string_view hex)
{
    std::istringstream input{std::string(hex)};
    std::string bytes;
    // An unsigned takes a whole group as one number, where a char would take a single character.
    // Reading ends at the first text that is not hex.
    for (unsigned byte = 0; input >> std::hex >> byte;)
        bytes += static_cast<char>(byte);
    return bytes;
}

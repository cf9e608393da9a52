#include "platform/code_page.h"

#include <string_view>

namespace Platform {
namespace {

// The code page is Latin-1 but for these bytes. The five that it leaves unassigned stand for
// themselves, so that every byte survives a round trip.
constexpr char16_t kFirstSpecialByte = 0x80;
constexpr std::u16string_view kSpecialUnits = u"\u20AC\x0081\u201A\u0192\u201E\u2026\u2020\u2021"
                                              u"\u02C6\u2030\u0160\u2039\u0152\x008D\u017D\x008F"
                                              u"\x0090\u2018\u2019\u201C\u201D\u2022\u2013\u2014"
                                              u"\u02DC\u2122\u0161\u203A\u0153\x009D\u017E\u0178";

bool IsSpecialByte(char16_t byte)
{
    return byte >= kFirstSpecialByte && byte < kFirstSpecialByte + kSpecialUnits.size();
}

} // namespace

char16_t AnsiToWideChar(char character)
{
    const char16_t byte = static_cast<unsigned char>(character);
    return IsSpecialByte(byte) ? kSpecialUnits[byte - kFirstSpecialByte] : byte;
}

std::optional<char> WideToAnsiChar(char16_t unit)
{
    if (unit <= 0xFF && !IsSpecialByte(unit))
        return static_cast<char>(unit);
    const size_t index = kSpecialUnits.find(unit);
    if (index == kSpecialUnits.npos)
        return std::nullopt;
    return static_cast<char>(kFirstSpecialByte + index);
}

} // namespace Platform

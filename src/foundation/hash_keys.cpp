#include "foundation/hash_keys.h"

#include <array>
#include <bit>
#include <cstring>

namespace {

constexpr uint32_t Mix(uint32_t hash, int value)
{
    return hash * 33 + static_cast<uint32_t>(value);
}

template <class Unit, class Char>
uint32_t HashText(std::basic_string_view<Char> text)
{
    uint32_t hash = 0;
    for (const Char character : UpToNul(text))
        hash = Mix(hash, static_cast<Unit>(ToLowerAscii(character)));
    return hash;
}

} // namespace

uint32_t HashStrKey(std::string_view text)
{
    // Bytes count as signed on every host, since the hash decides the order of a map.
    return HashText<int8_t>(text);
}

uint32_t HashWStrKey(std::u16string_view text)
{
    return HashText<uint16_t>(text);
}

bool CompareStrKey(std::string_view key, std::string_view text)
{
    return CompareStringsNoCase(key, text) == 0;
}

bool CompareWStrKey(std::u16string_view key, std::u16string_view text)
{
    return CompareStringsNoCase(key, text) == 0;
}

uint32_t HashKey16(const GUID& guid)
{
    uint32_t hash = 0;
    for (const uint8_t byte : std::bit_cast<std::array<uint8_t, sizeof(GUID)>>(guid))
        hash = Mix(hash, byte);
    return hash;
}

uint32_t HashKey16(const GUID* guid)
{
    return HashKey16(*guid);
}

bool GuidEquals(const GUID& key, const GUID& guid)
{
    return MemEquals16(&key, &guid);
}

bool MemEquals16(const void* first, const void* second)
{
    return std::memcmp(first, second, 16) == 0;
}

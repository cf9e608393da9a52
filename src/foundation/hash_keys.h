#pragma once

#include "foundation/guid.h"
#include "foundation/str.h"

#include <cstdint>
#include <string_view>

// Text keys end at their first NUL, and ignore the case of the letters A to Z only.
uint32_t HashStrKey(std::string_view text);
uint32_t HashWStrKey(std::u16string_view text);
bool CompareStrKey(std::string_view key, std::string_view text);
bool CompareWStrKey(std::u16string_view key, std::u16string_view text);

uint32_t HashKey16(const GUID& guid);
uint32_t HashKey16(const GUID* guid);
bool GuidEquals(const GUID& key, const GUID& guid);
bool MemEquals16(const void* first, const void* second);

// Tells CHashMap how keys of one type are passed, hashed and compared.
template <class Key>
struct CKeyTraits;

template <>
struct CKeyTraits<CStr> {
    using Argument = std::string_view;

    static CStr MakeKey(Argument text) { return CStr(UpToNul(text)); }
    static uint32_t Hash(Argument text) { return HashStrKey(text); }
    static bool Equals(const CStr& key, Argument text) { return CompareStrKey(key, text); }
};

template <>
struct CKeyTraits<GUID> {
    using Argument = const GUID&;

    static GUID MakeKey(Argument guid) { return guid; }
    static uint32_t Hash(Argument guid) { return HashKey16(guid); }
    static bool Equals(const GUID& key, Argument guid) { return GuidEquals(key, guid); }
};

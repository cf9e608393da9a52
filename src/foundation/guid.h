#pragma once

#include <cstdint>

// The 16 bytes that name a module, under the field names and in the layout that Windows gives them.
struct GUID {
    uint32_t Data1 = 0;
    uint16_t Data2 = 0;
    uint16_t Data3 = 0;
    uint8_t Data4[8] = {};

    bool operator==(const GUID&) const = default;
};

static_assert(sizeof(GUID) == 16);

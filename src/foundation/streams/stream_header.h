#pragma once

#include "foundation/guid.h"
#include "foundation/str.h"

#include <cstdint>

// A stream may begin with a header, which is compressed along with the data:
//
//     FF A1 D0, a byte of these flags, [length byte, name], [int32 value], [GUID]
enum EHeaderFlag {
    eHeaderCompressed = 0x01,
    eHeaderText = 0x04,
    eHeaderName = 0x08,
    eHeaderValue = 0x10,
    eHeaderGuid = 0x20,
};

// These give one field of a file's header: zero or empty when the file, the header or the field is
// missing. `mode` says whether the file is compressed or text.
int32_t ReadFileHeaderValue(const char* path, int mode);
GUID ReadFileHeaderGuid(const char* path, int mode);
CStr ReadFileHeaderName(const char* path, int mode);

// As in 03020100-0504-0706-0809-0a0b0c0d0e0f.
CStr GuidToString(const GUID* guid);

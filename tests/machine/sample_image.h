#pragma once

#include "machine/module_image.h"
#include "support/hex.h"
#include "support/object_streams.h"

#include <cstring>
#include <string>
#include <string_view>

constexpr GUID kSampleGuid = {0x03020100, 0x0504, 0x0706, {8, 9, 10, 11, 12, 13, 14, 15}};
constexpr const char* kSampleGuidHex = "00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F";

// Appends bytes to the code, and gives the offset of the first.
inline int AppendCode(CModuleImage& image, std::string_view hex)
{
    const int offset = image.GetCodeSize();
    for (const char byte : FromHex(hex))
        image.PutByte(byte);
    return offset;
}

// Something in every array, in few enough bytes to write them out.
inline void FillSample(CModuleImage& image)
{
    image.SetInstanceSize(12);
    image.AddDataString("hi");
    image.AddDataDword(0x11223344);
    AppendCode(image, "B8 01 00 00 00 C3 E8 00 00 00 00");
    image.AddDataRelocation(1);
    image.AddImportFixup(7, 3);
    image.SetStateEntry(1, 5);
    image.SetFunctionCount(2);
    image.SetFunctionEntry(1, 6, 3);
    image.SetHandlerCount(2);
    image.SetHandlerEntry(0, 10);
}

// Where the fields of that image's body lie. Each array begins with its count.
enum ESampleField {
    eAtVersion = 4,
    eAtInstanceSize = 8,
    eAtData = 12,
    eAtRelocations = 23,
    eAtImports = 31,
    eAtStates = 43,
    eAtFunctions = 55,
    eAtHandlers = 99,
    eAtCode = 111,
};

inline std::string SampleBody()
{
    return FromHex("4F 43 4F 00  00 00 03 00  0C 00 00 00 "
                   "07 00 00 00  68 69 00 44 33 22 11 "
                   "01 00 00 00  01 00 00 00 "
                   "01 00 00 00  07 00 00 00 03 00 00 00 "
                   "02 00 00 00  00 00 00 00  05 00 00 00 "
                   "02 00 00 00  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                   "             06 00 00 00 03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                   "02 00 00 00  0A 00 00 00  00 00 00 00 "
                   "0B 00 00 00  B8 01 00 00 00 C3 E8 00 00 00 00");
}

inline std::string BodyOf(const CModuleImage& image)
{
    CBytesWriter stream;
    image.WriteBody(stream);
    return stream.Finish();
}

inline std::string WithDword(std::string bytes, int offset, int32_t value)
{
    std::memcpy(&bytes.at(offset + 3) - 3, &value, sizeof value);
    return bytes;
}

inline uint32_t DwordAt(const void* bytes, int offset)
{
    uint32_t value = 0;
    std::memcpy(&value, static_cast<const char*>(bytes) + offset, sizeof value);
    return value;
}

inline uint32_t AddressOf(const void* pointer)
{
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pointer));
}

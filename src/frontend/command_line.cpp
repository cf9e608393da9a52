#include "frontend/command_line.h"

#include "foundation/text.h"
#include "platform/identity.h"

#include <bit>
#include <cinttypes>
#include <cstdio>

namespace {

// A field may be shorter than its width, and whatever follows the last one is ignored.
bool ParseGuid(const char* text, GUID& guid)
{
    constexpr int kFieldCount = 11;
    uint8_t* bytes = guid.Data4;
    return std::sscanf(text, "%8" SCNx32 "-%4hx-%4hx-%2hhx%2hhx-%2hhx%2hhx%2hhx%2hhx%2hhx%2hhx", &guid.Data1,
                       &guid.Data2, &guid.Data3, &bytes[0], &bytes[1], &bytes[2], &bytes[3], &bytes[4],
                       &bytes[5], &bytes[6], &bytes[7]) == kFieldCount;
}

bool IsOption(const char* argument, const char* option)
{
    return CompareStringsNoCase(argument, option) == 0;
}

// False when the argument is none of the options that stand alone.
bool ApplySwitch(const char* argument, COptions& options)
{
    for (const CSwitch& option : kSwitches) {
        if (IsOption(argument, option.m_pName)) {
            if (option.m_pFlag)
                options.*option.m_pFlag = option.m_bValue;
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<COptions> ParseCommandLine(std::span<const char* const> arguments)
{
    COptions options;
    options.m_Guid = std::bit_cast<GUID>(Platform::CreateGuidBytes());

    while (!arguments.empty()) {
        if (ApplySwitch(arguments[0], options)) {
            arguments = arguments.subspan(1);
        } else if (!IsOption(arguments[0], kGuidOption) || arguments.size() < 2) {
            break;
        } else if (ParseGuid(arguments[1], options.m_Guid)) {
            arguments = arguments.subspan(2);
        } else {
            // The argument after the GUID is taken for the source, so that an editor has a file to show.
            const char* file = arguments.size() > 2 ? arguments[2] : "orvanc";
            std::printf("%s(0) : error C0000: Invalid guid %s\n", EscapeControlCharacters(file).c_str(),
                        EscapeControlCharacters(arguments[1]).c_str());
            return std::nullopt;
        }
    }

    if (arguments.size() != 2) {
        std::printf("Invalid parameters\n");
        return std::nullopt;
    }
    options.m_pSourcePath = arguments[0];
    options.m_pOutputPath = arguments[1];
    return options;
}

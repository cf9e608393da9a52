#include "platform/identity.h"

#include <unistd.h>

namespace Platform {

std::array<uint8_t, 16> CreateGuidBytes()
{
    std::array<uint8_t, 16> bytes{};
    if (getentropy(bytes.data(), bytes.size()) != 0)
        return {};
    // These are the version and the variant of a random GUID (RFC 4122).
    bytes[7] = (bytes[7] & 0x0F) | 0x40;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    return bytes;
}

std::string GetHostName()
{
    char name[256]{};
    return gethostname(name, sizeof name - 1) == 0 ? name : "";
}

} // namespace Platform

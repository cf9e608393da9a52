#pragma once

#include "support/files.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// The changes that libFuzzer makes by itself. It returns the new size.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

inline std::string_view AsText(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// Puts a mutator's result in the place of its input, as far as it fits, and returns the new size.
inline size_t Deliver(std::string_view result, uint8_t* data, size_t maxSize)
{
    return result.copy(reinterpret_cast<char*>(data), maxSize);
}

// From the first call on, the process works in a directory of its own.
inline void WriteScratchFile(const char* name, std::string_view bytes)
{
    static const CScratchDirectory s_Directory;
    WriteWholeFile(name, bytes);
}

// A broken promise counts as a crash, so that libFuzzer keeps the input.
inline void Require(bool holds, const char* promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

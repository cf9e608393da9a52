#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Twins {

// A random script, and a C function that does the same.
struct CProgram {
    uint32_t m_nSeed = 0;
    std::string m_strScript{};
    std::string m_strTwin{};
};

CProgram MakeProgram(uint32_t seed);

// The C that every twin relies on: the stand-ins for the game, and routines for the operators that C means
// otherwise.
std::string TwinPrelude();

// A whole source for gcc that runs the twins in turn. Each prints what its script must log. Between those
// lines it prints kStepMark and a step for Play, with the result to expect, and at its end kEndMark.
std::string JoinTwins(std::span<const CProgram> programs);

constexpr char kStepMark = '>';
constexpr char kEndMark = '~';

} // namespace Twins

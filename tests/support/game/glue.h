#pragma once

#include <cstdint>
#include <span>
#include <string_view>

class CGame;

// The machine-level joints between the stand-in game and generated code.

// Fills g_NativeFunctions with entry points that lead to the game's CallNative. They behave as badly as the
// calling convention allows: each overwrites ecx and edx, and eax too when the native returns nothing.
void ConnectNatives(CGame& game);

// Calls a routine with marks in the registers that it must save. Whatever does not come back as it was is put
// right, and reported to the game under the routine's name.
int32_t CallWatched(CGame& game, std::string_view name, uint32_t routine, int32_t* instance,
                    std::span<const int32_t> arguments);

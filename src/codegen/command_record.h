#pragma once

#include <cstdint>

class CCommandNode;
class CModuleImage;

// Appends what the game's interface shows of a command to the data block, and returns the record's offset.
int32_t AddCommandRecord(CModuleImage* image, const CCommandNode* command);

#pragma once

// Debugger output goes to standard error when ORVANC_DEBUG_OUTPUT is set, and nowhere otherwise.
namespace Platform {

// Lets a caller spare the work of making a text that nobody would see.
bool IsDebugOutputEnabled();

void WriteDebugOutput(const char* text);

} // namespace Platform

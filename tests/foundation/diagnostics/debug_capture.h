#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// What a call sends to the debugger output.
std::string CaptureDebugOutput(auto call)
{
    testing::internal::CaptureStderr();
    setenv("ORVANC_DEBUG_OUTPUT", "1", 1);
    call();
    unsetenv("ORVANC_DEBUG_OUTPUT");
    return testing::internal::GetCapturedStderr();
}

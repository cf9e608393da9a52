#pragma once

#include <string>
#include <vector>

struct CProcessResult {
    int m_nExitCode = 0; // 128 + the signal's number when a signal ended the program
    std::string m_strOutput{};
};

// Runs a program, found through PATH, to its end and collects its standard output.
CProcessResult RunProcess(const std::vector<std::string>& command);

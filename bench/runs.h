#pragma once

#include <string>
#include <vector>

// The path of a program, and its arguments. One that fails is reported by an exception.
using Command = std::vector<std::string>;

// Runs the commands in turn, round after round, so that a busy moment of the machine hits them alike. Gives
// the median time of each in milliseconds, from its start to its exit.
std::vector<double> MeasureTimes(const std::vector<Command>& commands, int rounds);

// The most memory that the command has resident, in MiB.
double MeasurePeakMemory(const Command& command);

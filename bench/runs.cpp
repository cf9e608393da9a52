/*
 * Runs commands as child processes and measures their time and peak memory. Both measurements
 * build an argument array, send the child's standard output to the null device and wait in
 * AwaitSuccess. That throws unless the child succeeded, so a failed run never yields a figure.
 */
#include "bench/runs.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The pointers lead into the strings of command, which must outlive them. The final null ends the
// list for exec.
std::vector<char*> GetArguments(const Command& command)
{
    std::vector<char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    return arguments;
}

int GetNullDevice()
{
    // Opened once and kept. The duplicate that becomes standard output does not inherit O_CLOEXEC,
    // so it survives exec.
    static const int s_nHandle = open("/dev/null", O_WRONLY | O_CLOEXEC);
    return s_nHandle;
}

rusage AwaitSuccess(pid_t process, const Command& command)
{
    int status = 0;
    rusage usage{};
    // A zero status means exit code 0 and no signal. A process of -1, from a failed start, goes
    // straight to the throw.
    if (process > 0 && wait4(process, &status, 0, &usage) == process && status == 0)
        return usage;

    std::string message = "this failed:";
    for (const std::string& word : command)
        message += ' ' + word;
    throw std::runtime_error(message);
}

double MeasureTime(const Command& command)
{
    const std::vector<char*> arguments = GetArguments(command);
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, GetNullDevice(), STDOUT_FILENO);

    const auto start = std::chrono::steady_clock::now();
    pid_t process = 0;
    const int error = posix_spawn(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    AwaitSuccess(error == 0 ? process : -1, command);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

std::vector<double> MeasureTimes(const std::vector<Command>& commands, int rounds)
{
    std::vector<std::vector<double>> times(commands.size());
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < commands.size(); ++i)
            times[i].push_back(MeasureTime(commands[i]));
    }

    std::vector<double> medians;
    for (std::vector<double>& samples : times) {
        std::sort(samples.begin(), samples.end());
        // With an even number of rounds this is the upper of the two middle samples.
        medians.push_back(samples[samples.size() / 2]);
    }
    return medians;
}

// A spawned process starts out in this one's memory, and would be charged with all of it. A forked one has
// only a copy of the little that has been written to.
double MeasurePeakMemory(const Command& command)
{
    const std::vector<char*> arguments = GetArguments(command);
    const pid_t process = fork();
    if (process == 0) {
        dup2(GetNullDevice(), STDOUT_FILENO);
        execv(arguments[0], arguments.data());
        // Reached only if execv fails. The status makes AwaitSuccess throw in the parent.
        _exit(1);
    }
    // Linux counts ru_maxrss in KiB.
    return static_cast<double>(AwaitSuccess(process, command).ru_maxrss) / 1024;
}

#include "support/process.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <sys/wait.h>

namespace {

std::string QuoteForShell(const std::string& word)
{
    std::string quoted = "'";
    for (char character : word)
        quoted += character == '\'' ? std::string("'\\''") : std::string(1, character);
    return quoted + "'";
}

} // namespace

CProcessResult RunProcess(const std::vector<std::string>& command)
{
    std::string line = "exec";
    for (const std::string& word : command)
        line += ' ' + QuoteForShell(word);

    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe)
        throw std::system_error(errno, std::generic_category(), line);

    CProcessResult result;
    char buffer[4096];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, pipe))
        result.m_strOutput.append(buffer, count);

    const int status = pclose(pipe);
    result.m_nExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

/*
 * Hands the bytes to objdump through a file in a scratch directory and turns the printed lines
 * into a map.
 */
#include "support/disassembly.h"

#include "support/files.h"
#include "support/process.h"
#include "support/text.h"

Listing Disassemble(std::span<const uint8_t> code, const std::string& syntax)
{
    const CScratchDirectory directory;
    WriteWholeFile("code.bin", std::string(code.begin(), code.end()));
    const CProcessResult result = RunProcess(
        {"objdump", "-D", "-z", "-b", "binary", "-mi386", "-M", syntax, "--no-show-raw-insn", "code.bin"});
    if (result.m_nExitCode != 0)
        return {};

    Listing listing;
    for (const std::string& line : Split(result.m_strOutput, '\n')) {
        // Lines without a colon and tab, such as headings, are skipped. Offsets are hexadecimal
        // and stoi stops at the colon, so an instruction at 1a gets the key 26.
        if (const size_t colon = line.find(":\t"); colon != std::string::npos)
            listing[std::stoi(line, nullptr, 16)] = line.substr(colon + 2);
    }
    return listing;
}

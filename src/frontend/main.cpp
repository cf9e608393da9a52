#include "builtins/library.h"
#include "frontend/command_line.h"
#include "frontend/compiler.h"
#include "frontend/translation_files.h"
#include "model/class_list.h"
#include "platform/paths.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

bool Compile(const COptions& options)
{
    // This is never destroyed: the process is about to end, and a large tree is slow to take apart.
    static CCompiler& s_Compiler = *new CCompiler;
    s_Compiler.SetWarnings(options.m_bWarnings);

    if (options.m_bShowBanner)
        std::printf("----------------- Orvan C Compiler v0.002 -----------------\nCompiling...\n");
    if (options.m_bWarnings) {
        const std::string directory = Platform::GetExecutableDirectory();
        std::optional<Platform::CFileIdentity> language;
        std::optional<Platform::CFileIdentity> index;
        LoadLanguageFile(directory, &language);
        LoadIndexFile(directory, &index);
        s_Compiler.AddInput(language);
        s_Compiler.AddInput(index);
    }
    return s_Compiler.Compile(options.m_pSourcePath, options.m_pOutputPath, options.m_Guid,
                              options.m_bPrintResult);
}

} // namespace

int main(int argc, char* argv[])
{
    CreateBuiltinClasses();
    const std::optional<COptions> options = ParseCommandLine({argv + (argc > 0), argv + argc});
    const bool written = options && Compile(*options);

    // The library is left to the end of the process too: its classes and signatures hold each other, and to
    // cut those links would take a small compile a tenth of its time. This copy of the list keeps them in
    // reach.
    [[maybe_unused]] static const auto& s_Library =
        *new std::vector<CRefPtr<CType>>(g_ClassList.begin(), g_ClassList.end());
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}

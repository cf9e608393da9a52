/*
 * Runs the compiler with its messages caught in memory, between creating and freeing the built-in
 * library.
 */
#include "support/compile.h"

#include "builtins/library.h"
#include "frontend/compiler.h"

#include <cstdio>
#include <cstdlib>

CCompileResult CompileFile(const std::string& sourcePath, const std::string& outputPath, const GUID& guid)
{
    char* text = nullptr;
    size_t length = 0;
    std::FILE* messages = open_memstream(&text, &length);

    CCompileResult result;
    CreateBuiltinClasses();
    {
        // The inner block ends the compiler's life before the library is freed.
        CCompiler compiler(messages);
        compiler.SetWarnings(false);
        result.m_bSucceeded = compiler.Compile(sourcePath.c_str(), outputPath.c_str(), guid, false);
    }
    FreeBuiltinClasses();

    // Closing the stream brings text and length up to date, so they are read only afterwards. The
    // buffer is then ours to free.
    std::fclose(messages);
    result.m_strMessages.assign(text, length);
    std::free(text);
    return result;
}

CCompiledSource::CCompiledSource(std::string_view source, const GUID& guid)
{
    WriteWholeFile("script.oc", source);
    m_Result = CompileFile("script.oc", GetObjectFile(), guid);
    if (Succeeded() && !m_Image.LoadFromFile(GetObjectFile().c_str()))
        m_Result = {false, "the object file cannot be read back\n"};
}

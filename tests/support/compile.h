#pragma once

#include "foundation/guid.h"
#include "machine/module_image.h"
#include "support/files.h"

#include <string>
#include <string_view>

struct CCompileResult {
    bool m_bSucceeded = false;
    std::string m_strMessages{}; // the error line, if there is one
};

// Compiles in this process and without warnings. The built-in library is made for the purpose and freed
// again, so it must not exist at the time.
CCompileResult CompileFile(const std::string& sourcePath, const std::string& outputPath,
                           const GUID& guid = {});

// A source text and what the compiler makes of it, in a scratch directory that lasts as long as the object.
class CCompiledSource {
public:
    explicit CCompiledSource(std::string_view source, const GUID& guid = {});

    bool Succeeded() const { return m_Result.m_bSucceeded; }
    const std::string& GetMessages() const { return m_Result.m_strMessages; }
    std::string GetObjectFile() const { return m_Directory.GetPath() / "script.oco"; }
    // As read back from the object file; empty when there is none.
    const CModuleImage& GetImage() const { return m_Image; }

private:
    CScratchDirectory m_Directory{};
    CCompileResult m_Result{};
    CModuleImage m_Image{};
};

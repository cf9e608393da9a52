#pragma once

#include "builtins/library.h"
#include "frontend/compiler.h"
#include "support/files.h"
#include "support/text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

inline std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    std::string result;
    size_t done = 0;
    for (size_t found; (found = text.find(from, done)) != text.npos; done = found + from.size())
        result.append(text, done, found - done).append(to);
    return result.append(text, done);
}

// A whole source around some members, or around some statements, with a few names for them to use.
inline std::string InClass(const std::string& members)
{
    return "unit \"1\" {\nint i, j, k, a[];\nunit u;\ntank t;\nstate S {}\n"
           "function int F(int x) { return x; }\nfunction int G() { return 0; }\n" +
           members + "\n}";
}

inline std::string InBody(const std::string& statements)
{
    return InClass("function void Test() {\n" + statements + "\n}");
}

// Runs the compiler in this process on s.oc in a scratch directory, each time with a fresh library. What it
// printed comes back without that directory in the file names.
class CCompilerTest : public testing::Test {
protected:
    std::string Compile(const std::string& source, const char* outputPath = "s.oco")
    {
        std::filesystem::remove("s.oco");
        return Run(source, [&](CCompiler& compiler) {
            const bool written = compiler.Compile("s.oc", outputPath, GUID{}, true);
            EXPECT_EQ(written, std::filesystem::is_regular_file(outputPath));
        });
    }

    // The inspector is called only when the source is accepted.
    std::string Parse(const std::string& source, const std::function<void(const CNode& root)>& inspect = {})
    {
        return Run(source, [&](CCompiler& compiler) {
            if (compiler.Parse("s.oc") && inspect)
                inspect(*compiler.GetRoot());
        });
    }

    bool m_bWarnings = false;

private:
    std::string Run(const std::string& source, const std::function<void(CCompiler&)>& action)
    {
        WriteWholeFile("s.oc", source);
        std::FILE* messages = std::fopen("messages", "wb");
        CreateBuiltinClasses();
        {
            CCompiler compiler(messages);
            compiler.SetWarnings(m_bWarnings);
            action(compiler);
        }
        FreeBuiltinClasses();
        std::fclose(messages);
        return ReplaceAll(ReadWholeFile("messages"), std::filesystem::current_path().string() + "/", "");
    }

    CScratchDirectory m_Directory{};
};

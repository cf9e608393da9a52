/*
 * Compiles statements that nest very deep and, on 32-bit x86, also plays the unit and compares
 * what Initialize returns. On other hosts only the compiling is checked.
 */
#include "support/compile.h"
#include "support/text.h"

#ifdef __i386__
#include "support/game/play.h"
#endif

#include <gtest/gtest.h>

namespace {

// The statements must leave the expected value in x, which starts at 1.
void ExpectResult(const std::string& statements, [[maybe_unused]] int expected)
{
    const CCompiledSource compiled(R"(unit "Test" {
        int x, list[];
        function int Same(int n) { return n; }
        command Initialize() {
            x = 1;
            list.Create(1);
        )" + statements + "\nreturn x; } }");
    ASSERT_TRUE(compiled.Succeeded()) << compiled.GetMessages() << statements.substr(0, 40);
#ifdef __i386__
    const std::string step = "command Initialize -> " + std::to_string(expected);
    EXPECT_EQ(Play(compiled.GetObjectFile(), {step}).m_strFaults, "") << statements.substr(0, 40);
#endif
}

TEST(LargeTrees, DeepOnesComputeTheRightValue)
{
    const auto nest = [](const std::string& before, const std::string& core, const std::string& after) {
        return Repeat(before + '\n', 1000) + core + Repeat(after + '\n', 1000);
    };
    // Since x is 1, each if goes on to its else. The subtractions cancel in pairs, as 1 - (1 - 2)
    // is 2, and 1000 is even. The additions give 1000 + 2, and in the last case each level adds
    // one to list[0].
    ExpectResult(nest("if (!x) x = 0; else {", "x = 2;", "}"), 2);
    ExpectResult("x = " + nest("x - (", "2", ")") + ';', 2);
    ExpectResult("x = " + nest("x + (", "2", ")") + ';', 1002);
    ExpectResult("x = " + nest("Same(", "2", ")") + ';', 2);
    ExpectResult("x = " + nest("++list[0 * ", "0", "]") + ';', 1000);
}

TEST(LargeTrees, RegroupingMayMakeOneDeeperThanTheParserAllows)
{
    std::string sum = "x";
    for (int level = 0; level < 16; ++level)
        sum = '(' + sum + "+\n" + sum + ')';
    // The sum doubled 16 times, so it holds x 65536 times and the index is 0. The decrement must
    // come before the second read: -1 + -1 is -2.
    ExpectResult("x = --list[" + sum + " - 0x10000] + list[0];", -2);
}

} // namespace

#include "foundation/translation.h"
#include "frontend/compiler_fixture.h"
#include "frontend/parser/expression_checks.h"

namespace {

const std::string kSuccess = "0 error(s), 0 warning(s)\n";

bool IsInternalError(const std::string& messages)
{
    return messages.starts_with("s.oc(") && messages.ends_with(") : error C0000: Internal compiler error \n");
}

using CompilerTest = CCompilerTest;

TEST_F(CompilerTest, WarnsEachTimeAnUntranslatedStringIsDelivered)
{
    const std::string source = R"(unit "Name" { state S {
        Trace("known"); Trace("123"); Trace(""); Trace("12a");
        if ("first") ;
        "statement";
    } })";
    const auto warning = [](int line, const std::string& text) {
        return "s.oc(" + std::to_string(line) + ") : warning C0101: Unknown string to translate '" + text +
               "'\n";
    };
    EXPECT_EQ(Compile(source), kSuccess);

    m_bWarnings = true;
    AddTranslation("KNOWN", "bekannt");
    EXPECT_EQ(Compile(source), warning(1, "Name") + warning(2, "12a") + Repeat(warning(3, "first"), 2) +
                                   Repeat(warning(4, "statement"), 6) + "0 error(s), 10 warning(s)\n");
    g_Translations.RemoveAll();
}

TEST_F(CompilerTest, QuotesControlCharactersAsEscapesAndNothingElse)
{
    m_bWarnings = true;
    EXPECT_EQ(Compile("unit \"\\n\\r\\t\x01\x1F\x7F ~\\\\\xE9\" {}"),
              "s.oc(1) : warning C0101: Unknown string to translate '\\n\\r\\t\\x01\\x1F\\x7F ~\\\xE9'\n"
              "0 error(s), 1 warning(s)\n");
}

// A line may take 201 state calls. Each construct shares its line with as many tokens of one call each as
// must just fit, and then with one more.
TEST_F(CompilerTest, LimitsTheStateCallsOnOneLine)
{
    struct CCase {
        std::string m_strText{};
        int m_nCalls = 0;
    };
    const CCase statements[] = {
        {";", 6},
        {"i = 1;", 9},
        {"{}", 5},
        {"if (i) ; ;", 22},
        {"if (i) ; else ;", 20},
        {"while (i) break; ;", 19},
        {"for (;;) continue; ;", 20},
        {"do ; while (i);", 16},
        {"assert i;", 8},
        {"state S;", 5},
        {"return;", 9},
    };
    const CCase members[] = {
        {"int b[], c;", 7},
        {"consts { c = 1; }", 18},
        {"enum f { \"1\", multi: \"1\" }", 14},
        {"state T { return T; }", 14},
        {"function void g(int b, string c) {}", 21},
        {"event OnHit() { return 1; }", 22},
        {"command Stop() hidden item 1 { return 1; }", 32},
    };

    const auto check = [this](const CCase& construct, const auto& wrap) {
        EXPECT_EQ(Parse(wrap(201 - construct.m_nCalls)), "") << construct.m_strText;
        EXPECT_PRED1(IsInternalError, Parse(wrap(202 - construct.m_nCalls))) << construct.m_strText;
    };
    for (const CCase& statement : statements) {
        check(statement, [&](int calls) {
            return InBody("{ i =\n" + Repeat("~", calls - 4) + "1; " + statement.m_strText + "\n}");
        });
    }
    for (const CCase& member : members) {
        check(member, [&](int calls) {
            return InClass("enum e { multi: \"1\" description\n" + Repeat(";", calls - 2) + "\"1\" } " +
                           member.m_strText);
        });
    }
}

TEST_F(CompilerTest, IncludesFilesBetweenAnyTwoTokens)
{
    m_bWarnings = true;
    WriteWholeFile("lib/sum.oc", "1 + include \"lib\\\\two.oc\" include \"empty.oc\"");
    WriteWholeFile("lib/two.oc", "2");
    WriteWholeFile("empty.oc", "");
    EXPECT_EQ(Compile(InBody("i = include \"lib/sum.oc\" * 3;")), kSuccess);
    const std::string included = ReadWholeFile("s.oco");
    EXPECT_EQ(Compile(InBody("i = 1 + 2 * 3;")), kSuccess);
    EXPECT_EQ(included, ReadWholeFile("s.oco"));
}

TEST_F(CompilerTest, NamesTheFileThatHoldsTheError)
{
    WriteWholeFile("lib/bad.oc", "\n\nint;");
    WriteWholeFile("lib/good.oc", "#line 70 \"other.oc\"\nint b;");
    WriteWholeFile("lib/near.oc", "\ninclude \"good.oc\"");
    const std::string absolute = std::filesystem::absolute("lib/bad.oc");
    const std::pair<std::string, std::string> cases[] = {
        {"include \"lib/bad.oc\"", "lib/bad.oc(3) : error C0000: Expected variable name "},
        {"include \"lib/good.oc\" int;", "s.oc(2) : error C0000: Expected variable name "},
        {"#line 40 \"lib/../x.oc\"\nint;", "x.oc(40) : error C0000: Expected variable name "},
        {"include \"lib/near.oc\"", "lib/near.oc(2) : error C0101: File not found 'good.oc'"},
        {"include \"" + absolute + "\"", "lib/bad.oc(3) : error C0000: Expected variable name "},
        {R"(include "\\lib\\bad.oc")", R"(lib\bad.oc(3) : error C0000: Expected variable name )"},
        {R"(include "lib\new\rules.oc")", R"(s.oc(2) : error C0101: File not found 'lib\new\rules.oc')"},
        {"include\n0x1F", "s.oc(3) : error C0101: Expected file name '0x1F'"},
        {"include;", "s.oc(2) : error C0101: Expected file name 'CToken::eSemicolon'"},
        {"include \"cut", "s.oc(2) : error C0101: Expected file name 'Invalid token'"},
    };
    for (const auto& [members, message] : cases)
        EXPECT_EQ(Compile("unit \"1\" {\n" + members + "\n}"), message + "\n");
}

TEST_F(CompilerTest, ReadsTheShortestSourcesAsWhatTheyHold)
{
    EXPECT_EQ(Compile(""), "s.oc(0) : error C0000: Internal compiler error \n");
    EXPECT_EQ(Compile("x"), "s.oc(1) : error C0000: unknown type \n");
}

TEST_F(CompilerTest, OpensNoMoreThan512Files)
{
    for (int depth = 2; depth < 512; ++depth)
        WriteWholeFile(std::to_string(depth), "include \"" + std::to_string(depth + 1) + "\"");
    WriteWholeFile("512", "unit \"1\" {}");
    EXPECT_EQ(Compile("include \"2\""), kSuccess);

    WriteWholeFile("512", "\ninclude \"s.oc\"");
    EXPECT_EQ(Compile("include \"2\""), "512(2) : error C0101: Includes nested too deeply 's.oc'\n");
}

TEST_F(CompilerTest, ReportsAFileThatCannotBeWritten)
{
    for (const std::string path : {"s.oc/x.oco", "/dev/full"})
        EXPECT_EQ(Compile(InClass(""), path.c_str()),
                  path + "(0) : error C0101: Cannot write file '" + path + "'\n");
}

TEST_F(CompilerTest, WritesNothingWhenAnInstructionHasNoEncoding)
{
    std::string arguments;
    for (int i = 0; i < 9000; ++i)
        arguments += "int p" + std::to_string(i) + ",\n";
    EXPECT_PRED1(IsInternalError, Compile(InClass("function void Wide(" + arguments + ") {}")));
}

// The statement is made of the prefix, the openings, the core, the closings and the suffix.
struct CNesting {
    std::string m_strPrefix{}, m_strOpening{}, m_strCore{}, m_strClosing{}, m_strSuffix{};
    int m_nLevels = 1; // of the tree, for each opening

    std::string ToSource(int depth) const
    {
        return InBody(m_strPrefix + Repeat(m_strOpening + "\n", depth) + m_strCore +
                      Repeat("\n" + m_strClosing, depth) + m_strSuffix);
    }
};

const CNesting kNestings[] = {
    {"", "{", "", "}", ""},
    {"", "if (i)", ";", "else ;", ""},
    {"", "if (i) ; else {", "", "}", "", 2},
    {"", "while (i) {", "break;", "}", "", 2},
    {"", "for (;;) {", "", "}", "", 2},
    {"", "do", ";", "while (i);", ""},
    {"", "(", "i", ")", ";"},
    {"", "F(", "i", ")", ";"},
    {"", "a[", "i", "]", ";"},
    {"", "++a[", "i", "]", ";", 2},
    {"", "-", "i", "", ";"},
    {"", "!", "i", "", ";"},
    {"", "i =", "i", "", ";"},
    {"", "a[i] =", "i", "", ";"},
    {"", "u =", "null", "", ";"},
    {"", "i -", "i", "", ";"},
    {"", "i + (", "i", ")", ";"},
    {"", "i - (", "i", ")", ";"},
    {"", "-(i < ", "i", ")", ";", 2},
    {"F(", "i *", "i", "", ");"},
    {"if (", "i < j ||", "i", "", ");"},
    {"if (", "i && (", "i", ")", ");"},
};

TEST_F(CompilerTest, TranslatesNestingUpToTheLimitAndRefusesMore)
{
    static_assert(kMaxNesting > 4 * 1000);
    for (const CNesting& nesting : kNestings) {
        SCOPED_TRACE(nesting.m_strOpening);
        EXPECT_EQ(Compile(nesting.ToSource((kMaxNesting - 16) / nesting.m_nLevels)), kSuccess);
        EXPECT_PRED1(IsInternalError, Compile(nesting.ToSource(kMaxNesting + 1)));
    }
}

TEST_F(CompilerTest, CountsStatementsAndExpressionsTogether)
{
    const int half = kMaxNesting / 2;
    EXPECT_PRED1(IsInternalError,
                 Compile(InBody(Repeat("{\n", half) + Repeat("-\n", half) + "i;" + Repeat("}\n", half))));
}

TEST_F(CompilerTest, SurvivesChainsThatWouldOverflowAnyStack)
{
    for (const char* link : {"i +\n", "i =\n"})
        EXPECT_PRED1(IsInternalError, Compile(InBody("F(" + Repeat(link, 50'000) + "i);")));

    // This is only 16 levels deep until re-association strings it out.
    std::string sum = "i\n";
    for (int level = 0; level < 16; ++level)
        sum = "(" + sum + "+" + sum + ")";
    EXPECT_EQ(Compile(InBody("i = " + sum + ";")), kSuccess);
}

} // namespace

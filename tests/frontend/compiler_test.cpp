/*
 * Runs whole sources through the compiler and compares what it prints, or the object file it
 * writes, with what is expected. Beside warnings, includes and the places named in messages, the
 * tests pin the bounds on runaway input: a guard against a parser that makes no progress, and
 * limits on nested includes and nested constructs. The fixture gives each run a fresh compiler and
 * library, but the translation table is global, and files a test has written stay for its later
 * runs.
 */
#include "foundation/translation.h"
#include "frontend/compiler_fixture.h"
#include "frontend/parser/expression_checks.h"

namespace {

const std::string kSuccess = "0 error(s), 0 warning(s)\n";

// Leaves the line number open, for tests that care only about the kind of failure.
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
    // One warning for Name, one for 12a, two for first and six for statement make the ten in the
    // summary. Plain digits, the empty string and the text translated under another case give
    // none.
    EXPECT_EQ(Compile(source), warning(1, "Name") + warning(2, "12a") + Repeat(warning(3, "first"), 2) +
                                   Repeat(warning(4, "statement"), 6) + "0 error(s), 10 warning(s)\n");
    g_Translations.RemoveAll();
}

TEST_F(CompilerTest, QuotesControlCharactersAsEscapesAndNothingElse)
{
    m_bWarnings = true;
    // The source spells \n, \r and \t as escapes and holds the other control characters as raw
    // bytes; the message shows all of them as escapes. The doubled backslash is read as one and
    // printed as one, and 0xE9 passes unchanged.
    EXPECT_EQ(Compile("unit \"\\n\\r\\t\x01\x1F\x7F ~\\\\\xE9\" {}"),
              "s.oc(1) : warning C0101: Unknown string to translate '\\n\\r\\t\\x01\\x1F\\x7F ~\\\xE9'\n"
              "0 error(s), 1 warning(s)\n");
}

// The guard stops a parser that goes round on one token, and only such a parser. Work on one line, and a
// token that ends many constructs at once, are progress however much of it there is.
TEST_F(CompilerTest, RefusesNoProgramForTheWorkOnOneLine)
{
    const std::string statements[] = {
        ";",
        "i = 1;",
        "{}",
        "if (i) ; ;",
        "if (i) ; else ;",
        "while (i) break; ;",
        "for (;;) continue; ;",
        "do ; while (i);",
        "assert i;",
        "state S;",
        "return;",
    };
    const std::string members[] = {
        "int b[], c;",
        "consts { c = 1; }",
        "enum f { \"1\", multi: \"1\" }",
        "state T { return T; }",
        "function void g(int b, string c) {}",
        "event OnHit() { return 1; }",
        "command Stop() hidden item 1 { return 1; }",
    };
    constexpr int kCalls = 2'000;

    // The statement is repeated 300 times on a line that already holds 2,000 operators. Parsing
    // alone prints no summary, so an accepted source gives an empty text.
    for (const std::string& statement : statements)
        EXPECT_EQ(Parse(InBody("{ i =\n" + Repeat("~", kCalls) + "1; " + Repeat(statement, 300) + "\n}")), "")
            << statement;
    for (const std::string& member : members)
        EXPECT_EQ(
            Parse(InClass("enum e { multi: \"1\" description\n" + Repeat(";", kCalls) + "\"1\" } " + member)),
            "")
            << member;

    // The token after the last branch or statement returns through every if at once.
    EXPECT_EQ(Parse(InBody("if (i) ;\n" + Repeat("else if (i)\ni = 1;\n", 1'000) + "i = 2;")), "");
    EXPECT_EQ(Parse(InBody(Repeat("if (i)\n", 1'000) + "i = 1;\ni = 2;")), "");
    EXPECT_EQ(Parse(InBody(Repeat("if (i) ", 1'000) + "i = 1; i = 2;")), "");
}

// Each of these goes round on one token, where the guard stops it. The line is that of the token.
TEST_F(CompilerTest, StopsAParserThatGoesRoundWhereItSticks)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "s.oc(0)"},
        {"unit \"1\" {\nint i;\n", "s.oc(2)"},
        {"unit \"1\" {\nint i;\nstring s;\n}", "s.oc(3)"},
        {"unit \"1\" {\nfunction void F() {\ndo ;\n}\n}", "s.oc(4)"},
        {"unit \"1\" {\nint i;\nfunction void F() {\n" + Repeat("i = 1; ", 300) + "do ; until\n}\n}",
         "s.oc(4)"},
        {"unit \"1\" {\ninclude \"lib.oc\"\n}", "lib.oc(2)"},
    };
    WriteWholeFile("lib.oc", "int i;\n$\n");
    for (const auto& [source, place] : cases)
        EXPECT_EQ(Compile(source), place + " : error C0000: Internal compiler error \n") << source;
}

TEST_F(CompilerTest, IncludesFilesBetweenAnyTwoTokens)
{
    m_bWarnings = true;
    // Included tokens are spliced in without parentheses, so the statement below must mean 1 + 2 *
    // 3, not (1 + 2) * 3. The path starts at the working directory even though this file lies in
    // lib, and its backslash separates directories as a slash does.
    WriteWholeFile("lib/sum.oc", "1 + include \"lib\\\\two.oc\" include \"empty.oc\"");
    WriteWholeFile("lib/two.oc", "2");
    WriteWholeFile("empty.oc", "");
    EXPECT_EQ(Compile(InBody("i = include \"lib/sum.oc\" * 3;")), kSuccess);
    // Kept in memory because the next Compile removes s.oco and writes its own.
    const std::string included = ReadWholeFile("s.oco");
    EXPECT_EQ(Compile(InBody("i = 1 + 2 * 3;")), kSuccess);
    EXPECT_EQ(included, ReadWholeFile("s.oco"));
}

TEST_F(CompilerTest, NamesTheFileThatHoldsTheError)
{
    WriteWholeFile("lib/bad.oc", "\n\nint;");
    WriteWholeFile("lib/e\x1b\n.oc", "\n\nint;");
    WriteWholeFile("lib/good.oc", "#line 70 \"other.oc\"\nint b;");
    WriteWholeFile("lib/near.oc", "\ninclude \"good.oc\"");
    const std::string absolute = std::filesystem::absolute("lib/bad.oc");
    // After an include ends, the name and line of the outer file apply again, whatever a #line
    // inside it said. In lib\new\rules.oc the \n and \r are read as control characters, and look
    // like a path only because the message escapes them. The fixture strips the scratch directory
    // from absolute names written with slashes, so the form with backslashes is expected in full.
    const std::pair<std::string, std::string> cases[] = {
        {"include \"lib/bad.oc\"", "lib/bad.oc(3) : error C0000: Expected variable name "},
        {"include \"lib/good.oc\" int;", "s.oc(2) : error C0000: Expected variable name "},
        {"#line 40 \"lib/../x.oc\"\nint;", "x.oc(40) : error C0000: Expected variable name "},
        {"#line 40 \"gen file.oc\"\nint;", "gen file.oc(40) : error C0000: Expected variable name "},
        {"#line 40 \"gen\\\" file.oc\"\nint;", "gen\" file.oc(40) : error C0000: Expected variable name "},
        {"#line 5 \"a\x01\x1b"
         "b.oc\"\nint;",
         R"(a\x01\x1Bb.oc(5) : error C0000: Expected variable name )"},
        {"include \"lib/e\x1b\\n.oc\"", R"(lib/e\x1B\n.oc(3) : error C0000: Expected variable name )"},
        {"include \"lib/near.oc\"", "lib/near.oc(2) : error C0101: File not found 'good.oc'"},
        {"include \"" + absolute + "\"", "lib/bad.oc(3) : error C0000: Expected variable name "},
        {"include \"" + ReplaceAll(absolute, "/", "\\\\") + "\"",
         ReplaceAll(absolute, "/", "\\") + "(3) : error C0000: Expected variable name "},
        {R"(include "\\lib\\bad.oc")", R"(s.oc(2) : error C0101: File not found '\lib\bad.oc')"},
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
    // s.oc is the first file open, so each name tells the depth at which its file is opened, up to
    // 512.
    for (int depth = 2; depth < 512; ++depth)
        WriteWholeFile(std::to_string(depth), "include \"" + std::to_string(depth + 1) + "\"");
    WriteWholeFile("512", "unit \"1\" {}");
    EXPECT_EQ(Compile("include \"2\""), kSuccess);

    // The last file now opens s.oc again as number 513. Without a limit this circle would never
    // end.
    WriteWholeFile("512", "\ninclude \"s.oc\"");
    EXPECT_EQ(Compile("include \"2\""), "512(2) : error C0101: Includes nested too deeply 's.oc'\n");
}

TEST_F(CompilerTest, ReportsAFileThatCannotBeWritten)
{
    // The first path cannot be opened, since s.oc is no directory. The device /dev/full can be,
    // but refuses the bytes, so that failure shows only once they are written out.
    for (const std::string path : {"s.oc/x.oco", "/dev/full"})
        EXPECT_EQ(Compile(InClass(""), path.c_str()),
                  path + "(0) : error C0101: Cannot write file '" + path + "'\n");
}

TEST_F(CompilerTest, WritesNothingWhenAnInstructionHasNoEncoding)
{
    std::string arguments;
    for (int i = 0; i < 9000; ++i)
        arguments += "int p" + std::to_string(i) + ",\n";
    // The fixture's Compile also expects that no object file exists when the compiler reports
    // failure.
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

// An opening that adds two levels to the tree has to say so, such as ++a[ with an increment and an
// index. Otherwise the test would pass the limit where it means to stay under it.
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
        // The 16 leave room for what surrounds the nest, and the division turns levels into
        // openings. The refused depth needs neither, as each opening adds at least one level.
        EXPECT_EQ(Compile(nesting.ToSource((kMaxNesting - 16) / nesting.m_nLevels)), kSuccess);
        EXPECT_PRED1(IsInternalError, Compile(nesting.ToSource(kMaxNesting + 1)));
    }
}

TEST_F(CompilerTest, CountsStatementsAndExpressionsTogether)
{
    // Neither half reaches the limit by itself, so the source is refused only if blocks and
    // operators share one count.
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
    // Each round doubles the operands, so 16 rounds give 65,536 of them. That is more than the
    // refused chains hold, yet it must compile.
    for (int level = 0; level < 16; ++level)
        sum = "(" + sum + "+" + sum + ")";
    EXPECT_EQ(Compile(InBody("i = " + sum + ";")), kSuccess);
}

} // namespace

/*
 * Feeds small texts to the tokenizer and compares the tokens, written as one line of text, with
 * what is expected. Open writes the text to a file in a scratch directory and opens it, Next reads
 * and describes one token, and Scan joins both for a whole text. Tests that need more than one
 * file, or tokens given back, call the tokenizer directly and depend on the order of those calls.
 */
#include "frontend/tokenizer.h"

#include "support/files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// Words stand as they are, strings in <>, numbers by their value and the rest by their kind.
std::string Describe(const CToken& token)
{
    switch (token.GetKind()) {
    case CToken::eInvalid:
        return "?";
    case CToken::eText:
        return token.GetText();
    case CToken::eNumber:
        return std::to_string(token.GetValue());
    case CToken::eQuotedString:
        return "<"s + token.GetText() + ">";
    default:
        // Skips the name of the class but keeps the letter e, so a token kind such as eIf is not
        // mistaken for a word of the source.
        return token.GetName() + "CToken::"s.size();
    }
}

class TokenizerTest : public testing::Test {
protected:
    // The assertion works only in a function that returns nothing, which is why the caller passes
    // in the tokenizer.
    static void Open(CTokenizer& tokenizer, const char* path, const std::string& text)
    {
        WriteWholeFile(path, text);
        // The second argument is the folder that relative names in #line are joined to.
        ASSERT_TRUE(tokenizer.Open(path, "/base"));
    }

    static std::string Next(CTokenizer& tokenizer)
    {
        tokenizer.GetNextToken();
        return Describe(tokenizer.GetToken());
    }

    static std::string Scan(const std::string& text, bool withLines = false)
    {
        CTokenizer tokenizer;
        Open(tokenizer, "s.oc", text);
        std::string tokens;
        for (std::string token; (token = Next(tokenizer)) != "eEndOfFile";) {
            tokens += (tokens.empty() ? "" : " ") + token;
            // Adds the line on which the token was found, as in b@2.
            if (withLines)
                tokens += "@" + std::to_string(tokenizer.GetToken().GetLine());
        }
        return tokens;
    }

    CScratchDirectory m_Directory{};
};

struct CCase {
    std::string m_strText{};
    std::string m_strExpected{};
};

TEST_F(TokenizerTest, SplitsTextIntoTokens)
{
    // The longest operator is taken first, so <<= is a shift followed by an assignment. Numbers
    // wrap at 32 bits: 4294967298 is 2 more than 2 to the power of 32 and reads 2. Strings next to
    // each other are joined across spaces, lines and comments. A string cut off by the end of its
    // line is one invalid token. A # skips the rest of its line, except directly after a comment,
    // where it is an invalid token itself.
    const CCase cases[] = {
        {"", ""},
        {"a", "a"},
        {"\r\n", ""},
        {"if If iff i then a_1 _a", "eIf If iff i eThen a_1 ? a"},
        {"switch this unit", "switch this unit"},
        {"0 010 12abc 0x1G 0XfF 0x 1x2", "0 10 12 abc 1 G 255 0 1 x2"},
        {"4294967295 4294967298 0x123456789", "-1 2 591751049"},
        {"== =! <<= >>> +++ &&& ||", "eEQ eAssign eLogicalNot eShiftLeft eAssign eShiftRight eGT ePlusPlus "
                                     "ePlus eLogicalAnd eBitAnd eLogicalOr"},
        {"+= a/b/", "ePlus eAssign a eDivide b eDivide"},
        {"$ @ ' ? \x80 \xFF \f \0 a"s, "? ? ? ? ? ? ? ? a"},
        {"a // b\nc /* d\n e */ f /*/ g **/ h/**//**/i /* open", "a c f h i"},
        {R"("a\"b\\c\n\r\t\q" x "")", "<a\"b\\c\n\r\tq> x <>"},
        {"\"ab\" \r\n\t\"cd\" /**/ \"ef\"", "<abcd> <ef>"},
        {"\"// /* #\"", "<// /* #>"},
        {"\"cut\na \"cut\\\nb \"cut", "? a ? b ?"},
        {"#pragma x\n  #\na #b c\nd", "a d"},
        {"/**/ #line 5\na", "? line 5 a"},
        {"// a\n \n#line 1\nb", "? line 1 b"},
    };
    for (const auto& [text, tokens] : cases)
        EXPECT_EQ(Scan(text), tokens) << text;
}

TEST_F(TokenizerTest, RefusesTokensOfMoreThan255Characters)
{
    const std::string word(255, 'w');
    // Exactly 255 characters pass. A token that is longer becomes one invalid token, and reading
    // goes on after its end.
    EXPECT_EQ(Scan(word + " " + word + "w x"), word + " ? x");
    // Leading zeros count too: 254 of them and a 7 still fit, one more does not, although the
    // value is 7 both times.
    EXPECT_EQ(Scan(std::string(254, '0') + "7 " + std::string(255, '0') + "7 x"), "7 ? x");
    EXPECT_EQ(Scan('"' + word + "\" x \"" + word + "\\n\" x"), "<" + word + "> x ? x");
    // The limit holds for the joined string, and the parts that follow are swallowed with it.
    EXPECT_EQ(Scan('"' + word + "\" \"joined\" \"too\" x"), "? x");
}

TEST_F(TokenizerTest, CountsLines)
{
    // \r\n counts as one line end, while \r or \n alone, or the two in reverse order, count one
    // each. A joined string has the line of its last part. A number in #line applies to the next
    // line and wraps after 2147483647. Forms such as # line and #lines change nothing but still
    // take up their own line.
    const CCase cases[] = {
        {"a\nb\r\nc\rd\n\re", "a@1 b@2 c@3 d@4 e@6"},
        {"/*\n\n*/ a // b\n\"c\"\n\"d\"\ne", "a@3 <cd>@4 e@6"},
        {"\"cut\na", "?@1 a@2"},
        {"#line 100\na\r\n#line\t7 \"x\"\r\n\r\nb", "a@100 b@8"},
        {"#line12x\na\n#line -3\nb", "a@12 b@-3"},
        {"#line x\n# line 9\n#lines 9\na", "a@4"},
        {"#line 2147483647\n\na", "a@-2147483648"},
        {"#line 5 " + std::string(5000, 'n') + "\na", "a@5"},
        {"a+\rb-#line 9\nc/\r\n/d", "a@1 ePlus@1 b@2 eMinus@2 c@9 eDivide@9 eDivide@10 d@10"},
        {"a/\nb/\rc/ \nd/\r\n", "a@1 eDivide@1 b@2 eDivide@2 c@3 eDivide@3 d@4 eDivide@4"},
        {"\"a\\\rb\n\"c\\", "?@1 b@2 ?@3"},
        {"// a\0b\nc /* \0\n */ d #line 4\0 x\ne \"f\0g\"\n"s, "c@2 d@3 e@4 <fg>@4"},
    };
    for (const auto& [text, tokens] : cases)
        EXPECT_EQ(Scan(text, true), tokens) << text;
}

TEST_F(TokenizerTest, LineDirectiveRenamesTheFile)
{
    // A relative name is joined to /base, and its backslashes become slashes before .. is
    // resolved, so sub\..\lib\x.oc ends as /base/lib/x.oc. A name with a drive keeps its
    // backslashes, though a double one is reduced to one. Without a name the file keeps the one it
    // has, while an empty pair of quotes sets an empty name.
    const CCase cases[] = {
        {"", "s.oc"},
        {R"("c:\\dir\\\\file.src")", R"(c:\dir\file.src)"},
        {R"("/usr/src/x.oc")", "/usr/src/x.oc"},
        {R"("sub\\..\\lib\\x.oc" 2)", "/base/lib/x.oc"},
        {R"("\\lib\\x.oc")", "/lib/x.oc"},
        {"bare.oc", "/base/bare.oc"},
        {R"("two words.oc")", "/base/two words.oc"},
        {R"("dir with blank/f.oc" 2 3)", "/base/dir with blank/f.oc"},
        {R"("a\\ b\\" c")", "/base/a/ b"},
        {R"("x\" y.oc")", "/base/x\" y.oc"},
        {R"("p q\" y.oc" 2)", "/base/p q\" y.oc"},
        {R"("a\\\"b\\\\" c")", "/base/a/\"b"},
        {R"("cut\")", "/base/cut\""},
        {R"("cut here)", "/base/cut"},
        {R"("x"y.oc z)", "/base/x\"y.oc"},
        {R"("")", ""},
    };
    for (const auto& [name, path] : cases) {
        CTokenizer tokenizer;
        Open(tokenizer, "s.oc", "#line 3 " + name + "\na");
        // The directive is handled on the way to the next token, so one has to be read before the
        // name is checked.
        EXPECT_EQ(Next(tokenizer), "a");
        EXPECT_EQ(tokenizer.GetFileName().GetData(), path) << name;
    }
}

TEST_F(TokenizerTest, HoldsThreeTokensGivenBack)
{
    CTokenizer tokenizer;
    Open(tokenizer, "s.oc", "a b");
    EXPECT_EQ(Next(tokenizer), "a");
    // Four tokens are given back but just three are held, so a comes three times before b.
    for (int i = 0; i < 4; ++i)
        tokenizer.UngetToken();
    for (const char* expected : {"a", "a", "a", "b"})
        EXPECT_EQ(Next(tokenizer), expected);
}

TEST_F(TokenizerTest, GoesOnInTheOuterFileAndStaysAtItsEnd)
{
    CTokenizer tokenizer;
    // More files are opened after the first token of this one, so the rest of its first line has
    // to wait until they are used up.
    Open(tokenizer, "outer.oc", "a;\nb\n\n");
    EXPECT_EQ(Next(tokenizer), "a");

    std::filesystem::create_directory("folder");
    // An open that fails, for a missing file or a folder, must leave the current file as it is.
    EXPECT_FALSE(tokenizer.Open("missing.oc", ""));
    EXPECT_FALSE(tokenizer.Open("folder", ""));
    Open(tokenizer, "inner.oc", "\n\n\nc /* open");
    // The file opened last is read first. This one holds nothing, so the next token comes from
    // inner.oc.
    Open(tokenizer, "empty.oc", "");
    EXPECT_EQ(Next(tokenizer), "c");
    EXPECT_EQ(tokenizer.GetFileName(), "inner.oc");

    // The comment left open in inner.oc ends with that file and swallows nothing of the outer one.
    // Reading past the last end gives the end again.
    for (const char* expected : {"eSemicolon", "b", "eEndOfFile", "eEndOfFile"})
        EXPECT_EQ(Next(tokenizer), expected);
    EXPECT_EQ(tokenizer.GetFileName(), "outer.oc");
    // The end carries the line of the last token, b, and not that of the empty lines after it.
    EXPECT_EQ(tokenizer.GetToken().GetLine(), 2);
}

TEST_F(TokenizerTest, ReadsEverySpellingAsItsKind)
{
    std::string text;
    std::string kinds;
    for (const CToken::CKindInfo& row : CToken::s_aKindInfo) {
        // Kinds without a fixed spelling, whose entry is empty, cannot be written into the text.
        // The space after each of the others keeps neighbours from being read as one longer token.
        if (*row.m_pSpelling != '\0') {
            text += row.m_pSpelling + " "s;
            kinds += (kinds.empty() ? "" : " ") + std::string(row.m_pName + "CToken::"s.size());
        }
    }
    EXPECT_EQ(Scan(text), kinds);
}

} // namespace

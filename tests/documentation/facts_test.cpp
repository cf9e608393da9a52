// Holds the facts that the documents state beside the code to what the code says: the reserved words, the
// options, the messages and the limits.

#include "frontend/command_line.h"
#include "frontend/errors.h"
#include "frontend/parser/expression_checks.h"
#include "frontend/tokenizer.h"
#include "model/token.h"
#include "support/compile.h"
#include "support/files.h"
#include "support/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <regex>
#include <set>

namespace {

using Words = std::set<std::string>;

std::string ReadDocument(const std::string& document)
{
    return ReadWholeFile(ORVANC_ROOT_FOLDER "/" + document);
}

// The texts in backticks, in the part of the text that the expression's first group matches.
Words FindQuoted(const std::string& text, const std::regex& part)
{
    Words quoted;
    for (std::sregex_iterator match(text.begin(), text.end(), part), end; match != end; ++match) {
        const std::string found = (*match)[1];
        const std::regex code("`([^`]+)`");
        for (std::sregex_iterator word(found.begin(), found.end(), code); word != end; ++word)
            quoted.insert((*word)[1]);
    }
    return quoted;
}

std::string WithThousands(int number)
{
    std::string text = std::to_string(number);
    for (int at = static_cast<int>(text.size()) - 3; at > 0; at -= 3)
        text.insert(at, ",");
    return text;
}

TEST(Facts, TheReservedWordsAreTheSpellingsOfTheKinds)
{
    Words spellings;
    for (const CToken::CKindInfo& row : CToken::s_aKindInfo) {
        if (std::isalpha(static_cast<unsigned char>(*row.m_pSpelling)))
            spellings.insert(row.m_pSpelling);
    }
    const std::string document = ReadDocument("docs/language.md");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(document, match, std::regex("These words are reserved: `([^`]+)`")));
    std::string listed = match[1];
    std::replace(listed.begin(), listed.end(), '\n', ' ');
    const std::vector<std::string> words = Split(listed, ' ');
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end())) << listed;
    EXPECT_EQ(Words(words.begin(), words.end()), spellings);
}

TEST(Facts, TheTableOfOptionsHasEveryOption)
{
    Words options{kGuidOption};
    for (const CSwitch& option : kSwitches)
        options.insert(option.m_pName);
    Words listed;
    for (const std::string& option :
         FindQuoted(ReadDocument("README.md"), std::regex("\n\\| (`-[^`]+`) \\|")))
        listed.insert(option.substr(0, option.find(' ')));
    EXPECT_EQ(listed, options);
}

// Those that nothing causes are left out, as is the one that stands for all the errors without a text.
TEST(Facts, TheTablesOfMessagesHaveEveryErrorAndNoOther)
{
    const Words unused = {"Expected variable name before '='", "Illegal combination of parameters",
                          "Variable is readonly", "Unexpected ')'", "expected string to translate"};
    Words errors;
    for (int error = eErrorNone + 1; error < eErrorInternal; ++error) {
        const std::string text = GetErrorText(static_cast<EError>(error));
        if (text != GetErrorText(eErrorInternal) && !unused.contains(text))
            errors.insert(text);
    }

    const std::string document = ReadDocument("docs/language.md");
    const std::string parse = document.substr(0, document.find("### Files and the command line"));
    EXPECT_EQ(FindQuoted(parse.substr(parse.find("## Messages")), std::regex("\n\\| ([^|]+) \\|")), errors);
}

TEST(Facts, TheLimitsAreThoseOfTheCompiler)
{
    const std::string document = ReadDocument("docs/language.md");
    EXPECT_NE(document.find("nest at most " + WithThousands(kMaxNesting) + " levels deep"), document.npos);
    EXPECT_NE(document.find("| " + std::to_string(CTokenizer::kMaxOpenFiles) + " files are open"),
              document.npos);
}

// The figures of the document are the most that compiles, in the body of a state.
TEST(Facts, NestingEndsWhereTheDocumentSays)
{
    const std::string document = ReadDocument("docs/language.md");
    std::smatch match;
    ASSERT_TRUE(
        std::regex_search(document, match,
                          std::regex("holds blocks nested ([0-9,]+) deep, a chain of at most ([0-9,]+)"
                                     "\\s+branches of `if` and `else if`, or an expression of at most "
                                     "([0-9,]+)\\s+operands")));
    const auto number = [&](int group) {
        std::string digits = match[group];
        std::erase(digits, ',');
        return std::stoi(digits);
    };
    const auto blocks = [](int count) { return Repeat("{", count) + Repeat("}", count); };
    const auto chain = [](int count) { return "if (i) i = 1;" + Repeat(" else if (i) i = 1;", count - 1); };
    const auto expression = [](int count) { return "i = i" + Repeat(" + i", count - 1) + ";"; };
    const std::pair<std::function<std::string(int)>, int> cases[] = {
        {blocks, number(1)}, {chain, number(2)}, {expression, number(3)}};
    for (const auto& [make, most] : cases) {
        for (const int count : {most, most + 1}) {
            const std::string source = "unit \"1\" { state S { int i;\n" + make(count) + "\nreturn S; } }";
            const std::string messages = CCompiledSource(source).GetMessages();
            if (count == most)
                EXPECT_EQ(messages, "") << count;
            else
                EXPECT_TRUE(messages.ends_with("(2) : error C0000: Internal compiler error \n")) << messages;
        }
    }
}

} // namespace

// Holds the facts that the documents state beside the code to what the code says: the reserved words, the
// options, the messages and the limits. The documents are read as words and tables, so that a paragraph may
// be wrapped anywhere and a cell padded.

#include "frontend/command_line.h"
#include "frontend/errors.h"
#include "frontend/parser/expression_checks.h"
#include "frontend/tokenizer.h"
#include "model/token.h"
#include "support/compile.h"
#include "support/files.h"
#include "support/process.h"
#include "support/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

using Words = std::set<std::string>;
using Cells = std::vector<std::string>;

struct CTable {
    Cells m_aHeader{};
    std::vector<Cells> m_aRows{};
};

std::string ReadDocument(const std::string& document)
{
    return ReadWholeFile(ORVANC_ROOT_FOLDER "/" + document);
}

// Every Markdown file at the top and in docs/.
std::vector<std::string> ListDocuments()
{
    std::vector<std::string> documents;
    for (const char* folder : {"", "docs/"}) {
        for (const auto& entry :
             std::filesystem::directory_iterator(ORVANC_ROOT_FOLDER "/" + std::string(folder))) {
            if (entry.path().extension() == ".md")
                documents.push_back(folder + entry.path().filename().string());
        }
    }
    std::sort(documents.begin(), documents.end());
    return documents;
}

// Each run of white space, line ends included, is one blank, and there is none at either end.
std::string NormalizeSpace(std::string_view text)
{
    std::string words;
    for (const char character : text) {
        if (!std::isspace(static_cast<unsigned char>(character)))
            words += character;
        else if (!words.empty() && words.back() != ' ')
            words += ' ';
    }
    if (!words.empty() && words.back() == ' ')
        words.pop_back();
    return words;
}

// A row is a line that starts with '|'. Its cells lose their padding, and "\|" stands for a bar inside one.
Cells SplitRow(std::string_view line)
{
    Cells cells;
    std::string cell;
    for (size_t at = line.find('|') + 1; at < line.size(); ++at) {
        if (line.substr(at, 2) == "\\|") {
            cell += line[++at];
        } else if (line[at] != '|') {
            cell += line[at];
        } else {
            cells.push_back(NormalizeSpace(cell));
            cell.clear();
        }
    }
    if (!NormalizeSpace(cell).empty())
        cells.push_back(NormalizeSpace(cell));
    return cells;
}

bool IsUnderline(const Cells& cells)
{
    return std::all_of(cells.begin(), cells.end(), [](const std::string& cell) {
        return !cell.empty() && cell.find_first_not_of("-:") == cell.npos;
    });
}

// The tables of the documents whose first row is the header. A row has at least the cells of the header.
std::vector<CTable> FindTables(const Cells& header,
                               const std::vector<std::string>& documents = ListDocuments())
{
    std::vector<CTable> tables;
    for (const std::string& document : documents) {
        std::istringstream lines(ReadDocument(document));
        bool isInTable = false;
        for (std::string line; std::getline(lines, line);) {
            const size_t start = line.find_first_not_of(' ');
            if (start == line.npos || line[start] != '|') {
                isInTable = false;
                continue;
            }
            Cells cells = SplitRow(line);
            if (!isInTable) {
                tables.push_back({cells});
            } else if (!IsUnderline(cells)) {
                cells.resize(std::max(cells.size(), tables.back().m_aHeader.size()));
                tables.back().m_aRows.push_back(cells);
            }
            isInTable = true;
        }
    }
    std::erase_if(tables, [&](const CTable& table) { return table.m_aHeader != header; });
    return tables;
}

// The texts in backticks.
std::vector<std::string> FindQuoted(const std::string& text)
{
    std::vector<std::string> quoted;
    const std::regex code("`([^`]+)`");
    for (std::sregex_iterator match(text.begin(), text.end(), code), end; match != end; ++match)
        quoted.push_back((*match)[1]);
    return quoted;
}

int ReadNumber(std::string digits)
{
    std::erase(digits, ',');
    return std::stoi(digits);
}

// What the first has and the second lacks, a line each, to explain a failure.
std::string Without(const Words& all, const Words& some)
{
    std::string rest;
    for (const std::string& word : all) {
        if (!some.contains(word))
            rest += "\n    " + word;
    }
    return rest;
}

std::string WithThousands(int number)
{
    std::string text = std::to_string(number);
    for (int at = static_cast<int>(text.size()) - 3; at > 0; at -= 3)
        text.insert(at, ",");
    return text;
}

// So that a paragraph may be wrapped anywhere and a cell padded.
TEST(Facts, DocumentsAreReadAsWordsAndCells)
{
    EXPECT_EQ(NormalizeSpace(" a\n  b\t\n\nc  "), "a b c");
    EXPECT_EQ(SplitRow("|  `-w-`     | No `\\|`, but\tthis. |"), (Cells{"`-w-`", "No `|`, but this."}));
    EXPECT_EQ(SplitRow("| a | b"), (Cells{"a", "b"}));
    EXPECT_TRUE(IsUnderline({"---", ":--", "--:"}));
    EXPECT_FALSE(IsUnderline({"---", "-x-"}));
}

TEST(Facts, TheReservedWordsAreTheSpellingsOfTheKinds)
{
    Words spellings;
    for (const CToken::CKindInfo& row : CToken::s_aKindInfo) {
        if (std::isalpha(static_cast<unsigned char>(*row.m_pSpelling)))
            spellings.insert(row.m_pSpelling);
    }
    const std::string document = NormalizeSpace(ReadDocument("docs/language.md"));
    std::smatch match;
    ASSERT_TRUE(std::regex_search(document, match, std::regex("These words are reserved: `([^`]+)`")));
    const std::vector<std::string> words = Split(match[1], ' ');
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end())) << match[1];
    EXPECT_EQ(Words(words.begin(), words.end()), spellings);
}

TEST(Facts, TheTableOfOptionsHasEveryOption)
{
    Words options{kGuidOption};
    for (const CSwitch& option : kSwitches)
        options.insert(option.m_pName);
    Words listed;
    for (const CTable& table : FindTables({"Option", "Effect"}, {"README.md"})) {
        for (const Cells& row : table.m_aRows) {
            for (const std::string& option : FindQuoted(row[0]))
                listed.insert(option.substr(0, option.find(' ')));
        }
    }
    EXPECT_EQ(listed, options) << "Not listed:" << Without(options, listed)
                               << "\nNo option:" << Without(listed, options);
}

// The messages that are no errors of the parser, and the words of a command line that prints each. The
// compiler runs in a folder with the files that MessagesTest makes, from bin/, where its index file lists one
// string twice.
struct CPrintedMessage {
    std::vector<std::string> m_aArguments{};
    std::string m_strText{};
};

const CPrintedMessage kPrintedMessages[] = {
    {{"named.oc", "s.oco"}, "Unknown string to translate"},
    {{"s.oc", "s.oco"}, "already exists"},
    {{"-w-", "none.oc", "s.oco"}, "File not found"},
    {{"-w-", "include.oc", "s.oco"}, "Expected file name"},
    {{"-w-", "self.oc", "s.oco"}, "Includes nested too deeply"},
    {{"-w-", "s.oc", "folder"}, "Cannot write file"},
    {{"-w-", "s.oc", "s.oc"}, "Cannot write over a source file"},
    {{"-w-", "s.oc"}, "Invalid parameters"},
    {{"-w-", "-g", "x", "s.oc", "s.oco"}, "Invalid guid"},
};

// Every table headed "Message" in any document, against the texts of the errors and the messages above. Those
// errors that nothing causes are left out, and the one that stands for all the errors without a text of their
// own has a section instead.
TEST(Facts, TheTablesOfMessagesHaveEveryMessageAndNoOther)
{
    const Words unused = {"Expected variable name before '='", "Illegal combination of parameters",
                          "Variable is readonly", "Unexpected ')'", "expected string to translate"};
    Words messages;
    for (int error = eErrorNone + 1; error < eErrorInternal; ++error) {
        const std::string text = GetErrorText(static_cast<EError>(error));
        if (text != GetErrorText(eErrorInternal) && !unused.contains(text))
            messages.insert(text);
    }
    for (const CPrintedMessage& message : kPrintedMessages)
        messages.insert(message.m_strText);

    std::vector<std::string> listed;
    for (const CTable& table : FindTables({"Message", "Meaning"})) {
        for (const Cells& row : table.m_aRows) {
            const std::vector<std::string> quoted = FindQuoted(row[0]);
            listed.insert(listed.end(), quoted.begin(), quoted.end());
        }
    }
    const Words once(listed.begin(), listed.end());
    EXPECT_EQ(once.size(), listed.size()) << "a message has two rows";
    EXPECT_EQ(once, messages) << "In no table:" << Without(messages, once)
                              << "\nNo message:" << Without(once, messages);

    const std::string document = ReadDocument("docs/language.md");
    EXPECT_NE(document.find("\n### " + std::string(GetErrorText(eErrorInternal)) + "\n"), document.npos);
}

class MessagesTest : public testing::Test {
protected:
    MessagesTest()
    {
        WriteWholeFile("s.oc", "tank \"1\" {}");
        WriteWholeFile("named.oc", "tank \"Named\" {}");
        WriteWholeFile("include.oc", "tank \"1\" { include 1 }");
        WriteWholeFile("self.oc", "tank \"1\" { include \"self.inc\" }");
        WriteWholeFile("self.inc", "include \"self.inc\"");
        std::filesystem::create_directory("folder");
        WriteWholeFile("bin/OrvanCEx.idx", "a\na\n");
        std::filesystem::copy_file(ORVANC_PROGRAM, "bin/orvanc");
    }

    CProcessResult Run(const std::vector<std::string>& arguments)
    {
        std::vector<std::string> command{ORVANC_EMULATOR};
        command.insert(command.end(), {"bin/orvanc", "-nologo", "-noresult"});
        command.insert(command.end(), arguments.begin(), arguments.end());
        return RunProcess(command);
    }

    CScratchDirectory m_Directory{};
};

// Whether a line of the output is the message: after the file, the line and the code, if it has them, and
// with its subject after it, or before it as a quoted string.
bool Prints(const std::string& output, const std::string& text)
{
    const std::regex place(".*\\([0-9]+\\) : (error|warning) C[0-9]{4}: ");
    for (const std::string& line : Split(output, '\n')) {
        std::smatch match;
        const std::string message = std::regex_search(line, match, place) ? match.suffix().str() : line;
        if (message == text || message.starts_with(text + ' ') || message.ends_with(' ' + text))
            return true;
    }
    return false;
}

TEST_F(MessagesTest, TheMessagesBesideTheErrorsArePrintedAsTheTablesSpellThem)
{
    for (const auto& [arguments, text] : kPrintedMessages) {
        const std::string output = Run(arguments).m_strOutput;
        EXPECT_TRUE(Prints(output, text)) << testing::PrintToString(arguments) << " prints " << output;
    }
}

// As the README says beside its table of options.
TEST_F(MessagesTest, AWordThatIsNoOptionBeginsThePaths)
{
    const CProcessResult unknown = Run({"-x", "s.oc"});
    EXPECT_EQ(unknown.m_nExitCode, 1);
    EXPECT_TRUE(unknown.m_strOutput.ends_with("File not found '-x'\n")) << unknown.m_strOutput;

    const CProcessResult late = Run({"s.oc", "-nologo"});
    EXPECT_EQ(late.m_nExitCode, 0);
    EXPECT_TRUE(std::filesystem::is_regular_file("-nologo"));
    EXPECT_EQ(Run({"s.oc", "-nologo", "s.oco"}).m_strOutput, "Invalid parameters\n");
    EXPECT_TRUE(Run({"-g", "s.oc", "s.oco"}).m_strOutput.ends_with("Invalid guid s.oc\n"));
}

TEST(Facts, TheLimitsAreThoseOfTheCompiler)
{
    const std::string document = NormalizeSpace(ReadDocument("docs/language.md"));
    EXPECT_NE(document.find("nest at most " + WithThousands(kMaxNesting) + " levels deep"), document.npos);

    std::string meaning;
    for (const CTable& table : FindTables({"Message", "Meaning"}, {"docs/language.md"})) {
        for (const Cells& row : table.m_aRows) {
            if (row[0] == "`Includes nested too deeply`")
                meaning = row[1];
        }
    }
    EXPECT_TRUE(meaning.starts_with(std::to_string(CTokenizer::kMaxOpenFiles) + " files are open"))
        << meaning;
}

// A form of the table of nesting, with COUNT of what the row counts; a `return` with a value begins with
// RETURNING.
using Form = std::function<std::string(int count, const std::string& returning)>;

std::string Sum(int count)
{
    return "i" + Repeat(" + i", count - 1);
}

std::string Parenthesized(int count)
{
    return Repeat("(", count) + "i" + Repeat(")", count);
}

Form Nested(std::string_view inner)
{
    return [=](int count, const std::string&) {
        return Repeat("{", count) + std::string(inner) + Repeat("}", count);
    };
}

Form Chain(std::string_view branch)
{
    return [=](int count, const std::string&) {
        return "if (i) " + std::string(branch) + Repeat(" else if (i) " + std::string(branch), count - 1);
    };
}

Form Around(std::string_view before, std::string (*inner)(int), std::string_view after, int fewer = 0)
{
    return [=](int count, const std::string&) {
        return std::string(before) + inner(count - fewer) + std::string(after);
    };
}

// By the first cell of each row.
const std::map<std::string, std::vector<Form>> kNestingForms = {
    {"Empty blocks nested, `{{…}}`", {Nested("")}},
    {"Blocks nested around `i;`", {Nested("i;")}},
    {"Blocks nested around `++i;` or `i = 1;`", {Nested("++i;"), Nested("i = 1;")}},
    {"Branches of a chain `if (i) {} else if (i) {} …`", {Chain("{}")}},
    {"Branches of a chain `if (i) i = 1; else if (i) i = 1; …`", {Chain("i = 1;")}},
    {"Operands of `i + i + … + i` as a statement, a condition or the value of `return`",
     {Around("", Sum, ";"), Around("if (", Sum, ") {}"), Around("while (", Sum, ") {}"),
      Around("do {} while (", Sum, ");"), Around("for (; ", Sum, ";) {}"),
      [](int count, const std::string& returning) { return returning + Sum(count) + ";"; }}},
    {"Operands of `i + i + … + i` after `=`, as an argument or as an index",
     {Around("i = ", Sum, ";"), Around("Trace(", Sum, ");"), Around("a[", Sum, "];")}},
    {"Parentheses open at once, `((…(i)…))`",
     // The parenthesis of a call is one of them.
     {Around("", Parenthesized, ";"), Around("i = ", Parenthesized, ";"),
      Around("Trace(", Parenthesized, ");", 1)}},
};

// The head of a routine, how its value of `return` begins, and how many levels fewer than a state it holds.
struct CRoutine {
    const char* m_pHead = "";
    const char* m_pReturn = "";
    int m_nFewer = 0;
};

constexpr CRoutine kRoutines[] = {
    {"state S", "return S, ", 0},
    {"event OnHit()", "return ", 0},
    {"command Initialize()", "return ", 0},
    {"function int F()", "return ", 1},
};

// Each figure is the most that compiles, and one more fails.
TEST(Facts, NestingEndsWhereTheDocumentSays)
{
    const std::string document = NormalizeSpace(ReadDocument("docs/language.md"));
    EXPECT_NE(
        document.find("The body of a state, an event or a command holds these at most, and the body of a "
                      "function one fewer of each:"),
        document.npos);

    const std::vector<CTable> tables = FindTables({"Form", "Most"}, {"docs/language.md"});
    ASSERT_EQ(tables.size(), 1u);
    Words listed;
    for (const Cells& row : tables[0].m_aRows) {
        listed.insert(row[0]);
        const auto forms = kNestingForms.find(row[0]);
        if (forms == kNestingForms.end())
            continue;
        for (const CRoutine& routine : kRoutines) {
            const int most = ReadNumber(row[1]) - routine.m_nFewer;
            for (const Form& form : forms->second) {
                for (const int count : {most, most + 1}) {
                    const std::string source = "unit \"1\" { " + std::string(routine.m_pHead) +
                                               " { int i, a[];\n" + form(count, routine.m_pReturn) + "\n" +
                                               routine.m_pReturn + "0; } }";
                    const std::string messages = CCompiledSource(source).GetMessages();
                    const std::string beginning = source.substr(0, source.find('\n') + 40);
                    if (count == most)
                        EXPECT_EQ(messages, "") << beginning;
                    else
                        EXPECT_TRUE(messages.ends_with("(2) : error C0000: Internal compiler error \n"))
                            << beginning << " gives " << messages;
                }
            }
        }
    }
    Words known;
    for (const auto& [name, forms] : kNestingForms)
        known.insert(name);
    EXPECT_EQ(listed, known) << "No form:" << Without(listed, known) << "\nNo row:" << Without(known, listed);
}

} // namespace

/*
 * Generates the sources and the text file that the benchmark feeds to the compilers.
 * CMissionWriter builds a mission from the top down: constants and counters, then functions until
 * the line budget is spent, then one state. Its small methods return pieces of text drawn from a
 * pseudo-random sequence, and Line alone puts out and counts the finished lines. Twins match
 * because both languages make the same draws in the same order, so a draw must never depend on the
 * language. The other writers use no random numbers.
 */
#include "bench/mission.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace {

using Text = std::string;

// Quoted draws its keys below this number and WriteLanguageFile writes all of them, so each key in
// a mission has an entry.
constexpr int kTextCount = 20'000;
// The middle of the usual length: 20 to 30 lines, by the sum in Write.
constexpr int kFunctionLines = 25;

// Declarations are enough, as the twin is compiled to an object file and not linked.
constexpr std::string_view kLibraryInC = R"(typedef struct Player* player;
typedef struct Unit* unitex;
enum { goalNotAchieved, goalAchieved, goalFailed, showAreaUnits = 4, chassisTank = 1, unitArmed = 0x2000 };
int Rand(int), Distance(int, int, int, int), GetMissionTime(void), GetDifficultyLevel(void);
int GetPointX(int), GetPointY(int), PointExist(int), GetGoalState(int);
void SetGoalState(int, int), EnableGoal(int, int), SetTimer(int, int), ShowArea(int, int, int, int, int, int);
void SetConsoleText(int, const char*, ...), AddBriefing(const char*, const char*, ...);
player GetPlayer(int);
unitex GetScriptUnit(player, int);
int GetMoney(player), GetNumberOfUnits(player, int), IsLive(unitex), GetHP(unitex), GetMaxHP(unitex);
int GetLocationX(unitex), GetLocationY(unitex);
void AddMoney(player, int), CommandMove(unitex, int, int, int), DamageUnit(unitex, int);
)";

// Forty texts to a mission number: 85 gives translateMission2Text5.
Text GetTextKey(int number)
{
    return "translateMission" + std::to_string(number / 40) + "Text" + std::to_string(number % 40);
}

// 7 and 5 have no common factor, so the pairs repeat only after 35 numbers, when the suffix goes
// up. That keeps names unique: 1 gives UpdateConvoy0 and 36 gives UpdateConvoy1.
Text GetFunctionName(int number)
{
    constexpr const char* kVerbs[] = {"Check", "Update", "Reinforce", "Patrol", "Defend", "Reward", "Attack"};
    constexpr const char* kNouns[] = {"Base", "Convoy", "Outpost", "Bridge", "Village"};
    return Text(kVerbs[number % 7]) + kNouns[number % 5] + std::to_string(number / 35);
}

Text Call(const Text& function, std::initializer_list<Text> arguments)
{
    Text list;
    for (const Text& argument : arguments)
        list += (list.empty() ? "" : ", ") + argument;
    return function + "(" + list + ")";
}

// Makes up one mission. Its choices do not depend on the language, so two writers give twins.
class CMissionWriter {
public:
    CMissionWriter(std::ostream& out, ELanguage language) : m_Out(out), m_bInC(language == eC) {}

    void Write(int lineCount)
    {
        constexpr int kClosingLines = 6;
        // At least one of each, since Below cannot take 0. 2,000 lines give 40 of each.
        m_nConstants = m_nMembers = std::clamp(lineCount / 50, 1, 200);
        WriteHead();
        while (const int room = std::max(lineCount - kClosingLines - m_nLines, 0)) {
            // The last function takes all that is left once that is under 37 lines. From 37 up, a
            // function of at most 30 leaves 7 or more, and 7 is what WriteFunction needs without
            // any statements.
            const bool isLast = room < 3 * kFunctionLines / 2;
            WriteFunction(isLast ? room : kFunctionLines - 5 + Below(11));
        }
        WriteState();
    }

private:
    // Gives 0 to limit - 1, and limit must be positive. Each call uses up one number of the
    // sequence, so an added or removed call changes everything that is written after it.
    int Below(int limit) { return static_cast<int>(m_Random() % limit); }
    Text Pick(std::initializer_list<const char*> choices) { return choices.begin()[Below(choices.size())]; }
    const char* Either(const char* orvanC, const char* c) const { return m_bInC ? c : orvanC; }

    void Line(const Text& text)
    {
        // Each call must pass a single line of text, because m_nLines counts calls and the sizes
        // rest on it. Empty text gets no indentation.
        m_Out << Text(text.empty() ? 0 : 4 * m_nDepth, ' ') << text << '\n';
        ++m_nLines;
    }

    void Open(const Text& head)
    {
        Line(head + " {");
        ++m_nDepth;
    }

    void Close(const Text& tail = "")
    {
        --m_nDepth;
        Line("}" + tail);
    }

    // The object goes before the dot, or in C becomes the first argument: pOwner.AddMoney(5) turns
    // into AddMoney(pOwner, 5). The insertion point is just behind the opening parenthesis.
    Text Method(const Text& object, const Text& name, std::initializer_list<Text> arguments = {}) const
    {
        if (!m_bInC)
            return object + "." + Call(name, arguments);
        return Call(name, arguments).insert(name.size() + 1, arguments.size() ? object + ", " : object);
    }

    // Three times in four from 1 to 16, otherwise from 1 to 500. It is never 0, so neither a
    // literal nor a constant made from it divides by zero.
    Text Number() { return std::to_string(1 + Below(Below(4) ? 16 : 500)); }
    Text Constant() { return "limitOfWave" + std::to_string(Below(m_nConstants)); }
    Text Member() { return "m_nCounter" + std::to_string(Below(m_nMembers)); }
    Text Variable() { return Below(5) ? Pick({"nCount", "nTotal", "nMarker", "nLevel"}) : Member(); }
    // Half are variables, a quarter numbers and a quarter constants.
    Text Operand() { return Below(2) ? Variable() : Below(2) ? Number() : Constant(); }
    Text Quoted() { return '"' + GetTextKey(Below(kTextCount)) + '"'; }

    Text Query()
    {
        // clang-format off
        switch (Below(8)) {
        case 0:  return Call("Rand", {Operand()});
        case 1:  return Call(Pick({"GetPointX", "GetPointY"}), {Operand()});
        case 2:  return Call(Pick({"GetMissionTime", "GetDifficultyLevel"}), {});
        case 3:  return Method("pOwner", "GetMoney");
        case 4:  return Method("pOwner", "GetNumberOfUnits", {"chassisTank | unitArmed"});
        case 5:  return Method("uLeader", Pick({"GetHP", "GetMaxHP"}));
        case 6:  return Call("Distance", {Method("uLeader", "GetLocationX"), Method("uLeader", "GetLocationY"),
                                          Operand(), Operand()});
        default: return EarlierFunction();
        }
        // clang-format on
    }

    Text EarlierFunction()
    {
        // The first function has none before it to call, and Below(0) would divide by zero.
        if (m_nFunctions == 0)
            return Call("PointExist", {Operand()});
        return Call(GetFunctionName(Below(m_nFunctions)), {"pOwner", Operand(), Operand()});
    }

    Text Expression()
    {
        Text text = Below(3) ? Operand() : Query();
        for (int terms = Below(3); terms > 0; --terms) {
            // The operator and the operand are drawn in separate statements, which fixes their
            // order. Within one chain of + the compiler could choose it.
            text += Pick({" + ", " + ", " - ", " * ", " / "});
            text += Operand();
        }
        return text;
    }

    Text Comparison()
    {
        if (Below(6) == 0)
            return Method("uLeader", "IsLive");
        if (Below(6) == 0)
            return Call("GetGoalState", {Constant()}) + " != goalAchieved";
        Text text = Below(3) ? Variable() : Query();
        text += Pick({" < ", " > ", " == ", " >= ", " != "});
        return text + Operand();
    }

    Text Condition()
    {
        Text text = Comparison();
        if (Below(3) == 0) {
            text += Pick({" && ", " || "});
            text += Comparison();
        }
        return text;
    }

    Text Action()
    {
        // clang-format off
        switch (Below(16)) {
        case 0:  return Call("SetConsoleText", {Number(), Quoted(), Variable()});
        case 1:  return Call("AddBriefing", {Quoted(), Quoted()});
        case 2:  return Call("SetGoalState", {Constant(), Pick({"goalAchieved", "goalFailed"})});
        case 3:  return Call(Pick({"EnableGoal", "SetTimer"}), {Operand(), Operand()});
        case 4:  return Call("ShowArea", {Number(), Operand(), Operand(), "0", Number(), "showAreaUnits"});
        case 5:  return Method("pOwner", "AddMoney", {Expression()});
        case 6:  return Method("uLeader", "CommandMove", {Call("GetPointX", {"nMarker"}), Operand(), "0"});
        case 7:  return Method("uLeader", "DamageUnit", {Operand()});
        case 8:  return "uLeader = " + Method("pOwner", "GetScriptUnit", {Operand()});
        case 9:  return EarlierFunction();
        case 10: return "++" + Variable();
        default: break;
        }
        // clang-format on
        const Text target = Variable();
        // The target is already drawn, so its draw surely comes before those of the expression.
        return target + " = " + Expression();
    }

    // The statements take exactly that many lines.
    void WriteStatements(int lineCount)
    {
        for (const int end = m_nLines + lineCount; m_nLines < end;) {
            // A compound spends two lines on its head and its closing brace, so it needs at least
            // three: with three left, room is 1.
            const int room = end - m_nLines - 2;
            // A function body is at depth 2, so blocks nest at most three deep in it.
            if (room > 0 && m_nDepth < 5 && Below(5) < 2)
                WriteCompound(1 + Below(std::min(room, 6)));
            else
                Line(Action() + ";");
        }
    }

    void WriteCompound(int innerLines)
    {
        const int choice = Below(10);
        if (choice < 2)
            Open("for (nCount = 0; nCount < " + Operand() + "; ++nCount)");
        else
            Open((choice < 3 ? "while (" : "if (") + Condition() + ")");

        // The line with else comes out of the inner lines too: 5 are split into 2, the else and 2.
        // Under 3 there is no room for a statement in both branches.
        const int elseLines = choice >= 7 && innerLines >= 3 ? innerLines / 2 : 0;
        WriteStatements(innerLines - elseLines - (elseLines > 0));
        if (elseLines > 0) {
            // Puts the else line level with its if. Open then raises the depth again.
            --m_nDepth;
            Open("} else");
            WriteStatements(elseLines);
        }
        Close();
    }

    void WriteFunction(int lineCount)
    {
        const int end = m_nLines + lineCount;
        Open(Either("function int ", "int ") + GetFunctionName(m_nFunctions) +
             "(player pOwner, int nMarker, int nLevel)");
        Line("int nCount, nTotal;");
        Line("unitex uLeader;");
        Line("uLeader = " + Method("pOwner", "GetScriptUnit", {"nMarker"}) + "; // Whoever leads the group.");
        // The three lines kept back are the return, the closing brace and the blank line.
        WriteStatements(end - m_nLines - 3);
        Line("return " + Expression() + ";");
        Close();
        Line("");
        // Raised only now, so that EarlierFunction finds finished functions alone. Calls thus
        // never recurse, and C needs no prototypes.
        ++m_nFunctions;
    }

    void WriteHead()
    {
        // Goes around Line, so the declarations do not count towards the size.
        m_Out << (m_bInC ? kLibraryInC : "");
        Line(Either("mission \"translateMission0Text0\" {", ""));
        // Raised in C too, where no block is open, because WriteStatements chooses by depth and
        // the twins would part otherwise.
        ++m_nDepth;
        Open(Either("consts", "enum"));
        for (int i = 0; i < m_nConstants; ++i)
            Line("limitOfWave" + std::to_string(i) + " = " + Number() + Either(";", ","));
        Close(Either("", ";"));
        for (int i = 0; i < m_nMembers; ++i)
            Line("int m_nCounter" + std::to_string(i) + ";");
    }

    // Writes exactly the six lines that kClosingLines sets aside in Write, so the two must change
    // together.
    void WriteState()
    {
        Open(Either("state Playing", "int Playing(void)"));
        Line("if (" + Call(GetFunctionName(m_nFunctions - 1), {"GetPlayer(1)", Number(), Constant()}) + ")");
        Line("    " + Call("SetConsoleText", {Number(), Quoted()}) + ";");
        Line(Either("return Playing, 20;", "return 20;"));
        Close();
        --m_nDepth;
        // C gets a blank line in place of the brace, which keeps the line counts equal.
        Line(Either("}", ""));
    }

    std::ostream& m_Out;
    bool m_bInC = false;
    // The default seed starts the same sequence for each writer.
    std::mt19937 m_Random{};
    int m_nLines = 0;
    int m_nDepth = 0;
    int m_nConstants = 0;
    int m_nMembers = 0;
    int m_nFunctions = 0;
};

// Lowest byte first, whatever the byte order of the machine: 20,000 becomes 20 4E 00 00 in
// hexadecimal.
void WriteInt(std::ostream& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.put(static_cast<char>(value >> shift));
}

} // namespace

void WriteMission(std::ostream& out, ELanguage language, int lineCount)
{
    CMissionWriter(out, language).Write(lineCount);
}

void WriteOverloads(std::ostream& out, int count)
{
    // Every list of one to six of these, the shorter lists first.
    constexpr const char* kTypes[] = {"int", "string", "player", "unitex", "int"};
    constexpr const char* kSuffixes[] = {"", "", "", "", "[]"};
    constexpr int kTypeCount = std::size(kTypes);

    out << "mission \"translateMission0Text0\"\n{\n";
    int arity = 1;
    int combinationCount = kTypeCount;
    // The digits of combination in base 5 choose the types, the lowest digit for p0. With two
    // parameters, 7 is 2 + 1 * 5 and gives (player p0, string p1).
    for (int number = 0, combination = 0; number < count; ++number) {
        out << "    function int Pick(";
        for (int i = 0, rest = combination; i < arity; ++i, rest /= kTypeCount)
            out << (i ? ", " : "") << kTypes[rest % kTypeCount] << " p" << i << kSuffixes[rest % kTypeCount];
        // A longer one calls the overload that takes its first parameter alone.
        out << ") { return " << (arity == 1 ? std::to_string(number) : "Pick(p0)") << "; }\n";
        // All lists of this length are used up, so the next is one longer and has five times as
        // many. The lengths one to five make 3,905 lists, so 5,000 overloads reach into six
        // parameters.
        if (++combination == combinationCount) {
            combination = 0;
            ++arity;
            combinationCount *= kTypeCount;
        }
    }
    // Null fits every type, so that call takes the first overload with two parameters.
    out << "    state Start\n    {\n        Pick(1);\n        Pick(null, 2);\n        return Start, 20;\n    "
           "}\n}\n";
}

// All the blocks share one indentation, as deeper ones would make the file grow with the square of
// the depth.
void WriteNestedBlocks(std::ostream& out, int depth)
{
    out << "mission \"translateMission0Text0\"\n{\n    int nCount;\n\n    state Start\n    {\n";
    // Each condition names a variable from deeper down than the one before.
    for (int level = 1; level <= depth; ++level)
        out << "        if (nCount < " << level << ") {\n";
    out << "        ++nCount;\n";
    for (int level = 1; level <= depth; ++level)
        out << "        }\n";
    out << "        return Start, 20;\n    }\n}\n";
}

void WriteLanguageFile(std::ostream& out)
{
    // The zero byte is put out as a char, because a string literal would end before it.
    out << "LAN" << '\0';
    WriteInt(out, 1);
    WriteInt(out, kTextCount);
    for (int i = 0; i < kTextCount; ++i) {
        const Text shown = "Commander, convoy " + std::to_string(i) + " is under attack near the bridge.";
        for (const Text& text : {GetTextKey(i), shown}) {
            // The length goes first and nothing ends the text, so it must be the exact number of
            // bytes: 22 for the first key.
            WriteInt(out, text.size());
            out << text;
        }
    }
}

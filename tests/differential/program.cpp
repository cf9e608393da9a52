#include "differential/program.h"

#include "differential/statements.h"
#include "support/text.h"

#include <algorithm>

namespace Twins {

namespace {

// The language and the game as a twin sees them. Numbers wrap round, so the operators that may overflow work
// on unsigned ones. An array has a spare element at its end, which stands for
// all those that do not exist: the stand-in game reads them as 0 and drops what is written to them.
constexpr char kPrelude[] = R"c(#include <stdio.h>
typedef int unit;
enum { null };
static int budget;
#define SPEND ({ if (--budget <= 0) return 0; 1; })
#define SEND(step, call) (budget = 200, printf("%c%s -> %d\n", STEP_MARK, step, call))
#define STEP(step) printf("%c%s\n", STEP_MARK, step)
static int Add(unsigned a, unsigned b) { return a + b; }
static int Subtract(unsigned a, unsigned b) { return a - b; }
static int Multiply(unsigned a, unsigned b) { return a * b; }
static int Negate(unsigned a) { return -a; }
static int Increment(int* place) { return *place = Add(*place, 1); }
static int Decrement(int* place) { return *place = Subtract(*place, 1); }
static int ShiftLeft(unsigned value, int count) { return value << (count & 31); }
static int ShiftRight(unsigned value, int count) { return value >> (count & 31); }
static int* At(int* array, unsigned i) { array[SIZE] = 0; return array + (i < SIZE ? i : SIZE); }
static void Create(int* array) { printf("&.Create(%d)\n", SIZE); }
static void Touch(unit u) { printf(u ? "#%d.GetLocationX()\n" : "null.GetLocationX()\n", u); }
static int Trace(int value) { printf("%d\n", value); return 0; }
static int Distance(int a, int b, int c, int d) { printf("Distance(%d, %d, %d, %d)\n", a, b, c, d); return 5; }
static unit GetAttacker(void) { puts("#1.GetAttacker()"); return 8; }
static unit GetUnitRef(void) { puts("#1.GetUnitRef()"); return 9; }
)c";

// What the game does with every script.
constexpr char kSteps[] = R"c(STEP("answer Distance 5");
STEP("answer GetAttacker 8");
STEP("answer GetUnitRef 9");
SEND("command Initialize", Initialize());
SEND("command Move 3 -70000 0", Move(3, -70000, 0));
SEND("event OnCannonFoundTarget 7", OnCannonFoundTarget(7));
STEP("reload");
SEND("command Move 1 1 2147483647", Move(1, 1, 2147483647));
SEND("command Uninitialize", Uninitialize());
)c";

const Places kLog = Places().set(ePlaceLog);
const std::vector<CFunction> kNatives = {
    {"Trace", eInt, {eInt}, {}, kLog},
    {"Distance", eInt, {eInt, eInt, eInt, eInt}, {}, kLog},
    {"GetAttacker", eUnit, {}, {}, kLog},
    {"GetUnitRef", eUnit, {}, {}, kLog},
};

// By EType.
constexpr const char* kTypeNames[] = {"int", "int", "unit", "int", "unit", "void"};
constexpr const char* kTypeLetters[] = {"n", "d", "u", "ns", "us"};

using Variables = std::vector<CVariable>;

bool IsArray(EType type)
{
    return type == eIntArray || type == eUnitArray;
}

// Names a variable of each type and adds them to the scope.
Variables AddVariables(const std::string& prefix, const std::vector<EType>& types, Variables& scope)
{
    Variables added;
    for (const EType type : types) {
        const int ownPlace = ePlaceFirstVariable + scope.size();
        added.push_back({prefix + kTypeLetters[type] + std::to_string(added.size()), type,
                         !IsArray(type)      ? ownPlace
                         : type == eIntArray ? ePlaceIntArrays
                                             : ePlaceUnitArrays});
        scope.push_back(added.back());
    }
    return added;
}

CCode Declarator(const CVariable& variable)
{
    const CCode brackets = IsArray(variable.m_nType) ? CCode("[]", "[SIZE + 1]") : CCode();
    return Join({kTypeNames[variable.m_nType], " ", variable.m_strName, brackets});
}

CCode Declare(const Variables& variables)
{
    CCode lines;
    for (const CVariable& variable : variables)
        lines += Join({Declarator(variable), {";\n", " = {0};\n"}});
    return lines;
}

// Arrays and divisors cannot be used as they start out. Of the numbers, some are left at 0.
CCode SetUp(const Variables& variables, CExpressionMaker& expressions, CRandom& random)
{
    CCode lines;
    for (const auto& [name, type, place] : variables) {
        if (IsArray(type))
            lines += Writing(ePlaceLog, {name + ".Create(" + std::to_string(kArraySize) + ");\n",
                                         "Create(" + name + ");\n"});
        else if (type == eDivisor || (type == eInt && !random.OneIn(4)))
            lines += Join({name, " = ", expressions.Constant(type), ";\n"});
    }
    return lines;
}

// Puts the values into the log, so that a wrong store shows even if nothing else reads it.
CCode Reveal(const Variables& variables)
{
    CCode lines;
    for (const CVariable& variable : variables) {
        const std::string& name = variable.m_strName;
        if (variable.m_nType == eUnit) {
            lines += Writing(ePlaceLog, {name + ".GetLocationX();\n", "Touch(" + name + ");\n"});
        } else if (!IsArray(variable.m_nType)) {
            lines += TraceStatement(name);
        } else {
            // The plus makes a number of an object.
            for (int i = 0; i < kArraySize; ++i)
                lines += TraceStatement('+' + name + '[' + std::to_string(i) + ']');
        }
    }
    return lines;
}

// Short lines keep the line that a message names close to the statement that it blames.
std::string WrapLines(const std::string& text)
{
    constexpr size_t kWidth = 100;
    std::string wrapped;
    for (std::string line : Split(text, '\n')) {
        const std::string margin(line.find_first_not_of(' ') + 8, ' ');
        while (line.size() > kWidth) {
            const size_t gap = line.rfind(' ', kWidth);
            wrapped += line.substr(0, gap) + '\n';
            line = margin + line.substr(gap + 1);
        }
        wrapped += line + '\n';
    }
    return wrapped;
}

// Makes a script's members and routines. In the twin they are the locals and nested functions of one
// function, so that many twins can share a file.
class CProgramMaker {
public:
    explicit CProgramMaker(uint32_t seed) : m_Random(seed) {}

    CCode Make();

private:
    std::vector<EType> PickTypes(int count);
    void PlanFunctions();
    void AddFunction(CFunction function);
    void AddEntry(const std::string& keyword, const CFunction& entry, const CCode& opening = {});
    CCode Header(const CFunction& routine);
    CCode Body(const CFunction& routine, const CCode& opening);
    CCode QuietBody(const CFunction& routine);

    CRandom m_Random;
    Variables m_aMembers{};
    Places m_Shared{}; // the places that outlast a call
    std::vector<CFunction> m_aPlanned{};
    std::vector<CFunction> m_aFinished = kNatives;
    std::vector<CCode> m_aPrototypes{};
    std::vector<CCode> m_aRoutines{};
};

CCode CProgramMaker::Make()
{
    std::vector<EType> types = PickTypes(m_Random.Below(5));
    types.insert(types.end(), {eInt, eDivisor, eUnit, eIntArray, eUnitArray});
    if (m_Random.OneIn(8))
        types.resize(types.size() + 32, eInt);
    m_Random.Shuffle(types);
    AddVariables("m", types, m_aMembers);
    for (size_t place = 0; place < ePlaceFirstVariable + m_aMembers.size(); ++place)
        m_Shared.set(place);

    PlanFunctions();
    for (const CFunction& function : m_aPlanned)
        AddFunction(function);

    CExpressionMaker constants(m_Random, {}, {});
    AddEntry("command", {"Initialize"}, Join({kFuel, " = 8;\n", SetUp(m_aMembers, constants, m_Random)}));
    AddEntry("command", {"Move", eInt, {eInt, eInt, eInt}});
    AddEntry("event", {"OnCannonFoundTarget", eInt, {eUnit}});
    m_aRoutines.push_back(Join({{"command", "int"},
                                " Uninitialize()\n{\n",
                                Indent(Join({Reveal(m_aMembers), "return 0;\n"})),
                                "}\n"}));

    // A function's code lies where it is first declared, so this puts callees on both sides of their callers.
    m_Random.Shuffle(m_aPrototypes);
    m_Random.Shuffle(m_aRoutines);
    CCode whole = Join({Declare({{kFuel}}), Declare(m_aMembers)});
    for (const std::vector<CCode>* parts : {&m_aPrototypes, &m_aRoutines}) {
        for (const CCode& part : *parts)
            whole += part;
    }
    return whole;
}

std::vector<EType> CProgramMaker::PickTypes(int count)
{
    std::vector<EType> types(count);
    for (EType& type : types)
        type = m_Random.OneIn(3) ? m_Random.Pick({eDivisor, eUnit, eUnit, eIntArray, eUnitArray}) : eInt;
    return types;
}

void CProgramMaker::PlanFunctions()
{
    m_aPlanned.resize(m_Random.Between(1, 4));
    int number = 0;
    for (CFunction& function : m_aPlanned)
        function = {"F" + std::to_string(++number), m_Random.Pick({eInt, eInt, eInt, eInt, eUnit, eVoid}),
                    PickTypes(m_Random.Below(5)), m_Shared, m_Shared};
}

void CProgramMaker::AddFunction(CFunction function)
{
    const bool isQuiet = function.m_nResult == eInt && m_Random.OneIn(2);
    const CCode body = isQuiet ? QuietBody(function) : Body(function, {});
    const CCode header =
        Join({{std::string("function ") + kTypeNames[function.m_nResult], "int"}, " ", Header(function)});
    m_aPrototypes.push_back(Join({{"", "auto "}, header, ";\n"}));
    m_aRoutines.push_back(Join({header, "\n{\n", Indent(body), "}\n"}));

    function.m_Reads = body.m_Reads & m_Shared;
    function.m_Writes = body.m_Writes & m_Shared;
    m_aFinished.push_back(function);
}

void CProgramMaker::AddEntry(const std::string& keyword, const CFunction& entry, const CCode& opening)
{
    m_aRoutines.push_back(
        Join({{keyword, "int"}, " ", Header(entry), "\n{\n", Indent(Body(entry, opening)), "}\n"}));
}

CCode CProgramMaker::Header(const CFunction& routine)
{
    Variables scope;
    CCode header = routine.m_strName + '(';
    const char* separator = "";
    for (const CVariable& argument : AddVariables("a", routine.m_aParameters, scope))
        header += Join({std::exchange(separator, ", "), Declarator(argument)});
    return header += ")";
}

// Beyond 32 locals, a frame and the offsets in it no longer fit into a byte.
CCode CProgramMaker::Body(const CFunction& routine, const CCode& opening)
{
    const int localCount = m_Random.OneIn(8) ? m_Random.Between(28, 48) : m_Random.Below(5);
    Variables scope = m_aMembers;
    AddVariables("a", routine.m_aParameters, scope);
    const Variables locals = AddVariables("l", PickTypes(localCount), scope);

    CExpressionMaker expressions(m_Random, scope, m_aFinished);
    CStatementMaker statements(m_Random, expressions, routine.m_nResult, m_aPlanned);
    CCode body = Join({Declare(locals), opening, SetUp(locals, expressions, m_Random),
                       statements.Statements(m_Random.Between(2, 7), 3), Reveal(locals)});
    if (routine.m_nResult != eVoid || m_Random.OneIn(2))
        body += statements.Return();
    return body;
}

// Only a function that changes nothing can be called beside other calls in an expression.
CCode CProgramMaker::QuietBody(const CFunction& routine)
{
    Variables scope = m_aMembers;
    AddVariables("a", routine.m_aParameters, scope);
    CExpressionMaker expressions(m_Random, scope, m_aFinished);
    for (;;) {
        const CCode body = CStatementMaker(m_Random, expressions, eInt, {}).Return();
        if ((body.m_Writes & m_Shared).none())
            return body;
    }
}

std::string NameTwin(uint32_t seed)
{
    return "Twin" + std::to_string(seed);
}

} // namespace

CProgram MakeProgram(uint32_t seed)
{
    const CCode code =
        Join({{"unit \"Seed " + std::to_string(seed) + '"', "static void " + NameTwin(seed) + "()"},
              "\n{\n",
              Indent(Join({CProgramMaker(seed).Make(), {"", kSteps}})),
              "}\n"});
    return {seed, WrapLines(code.m_strScript), code.m_strTwin};
}

std::string TwinPrelude()
{
    return "enum { SIZE = " + std::to_string(kArraySize) + ", STEP_MARK = '" + kStepMark + "' };\n" +
           kPrelude;
}

std::string JoinTwins(std::span<const CProgram> programs)
{
    std::string source = TwinPrelude();
    std::string calls;
    for (const CProgram& program : programs) {
        source += program.m_strTwin;
        calls += "    " + NameTwin(program.m_nSeed) + "();\n    putchar('" + kEndMark + "');\n";
    }
    return source + "int main()\n{\n" + calls + "}\n";
}

} // namespace Twins

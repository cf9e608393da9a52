/*
 * Draws random expressions, each as script text and as C text with the same meaning, together with
 * the places it reads and writes. Value picks the maker for a type, and the makers call each other
 * with a shrinking depth until only constants and variables remain. Operands and Assignment
 * compare the recorded places and draw again when the order of evaluation could matter. The
 * choices come from m_Random, so adding or reordering draws changes the program that a seed stands
 * for.
 */
#include "differential/expressions.h"

#include <sstream>

namespace Twins {

namespace {

// The limits of shift counts and of 8-, 16- and 32-bit operands, from both sides.
constexpr uint32_t kEdges[] = {31,         32,         33,         127,        128,        255,
                               256,        0x7FFF,     0x8000,     0xFFFF,     0x10000,    0x7FFFFFFF,
                               0x80000000, 0x80000001, 0xFFFFFF7F, 0xFFFFFF80, 0xFFFFFFFE, 0xFFFFFFFF};

} // namespace

CCode Literal(int value)
{
    return std::to_string(value);
}

CCode Read(const CVariable& variable)
{
    CCode code = variable.m_strName;
    code.m_Reads.set(variable.m_nPlace);
    return code;
}

CCode Writing(int place, CCode code)
{
    code.m_Writes.set(place);
    return code;
}

CCode CExpressionMaker::Value(EType type, int depth)
{
    // An array passed whole is only named, not read, so no place is marked.
    if (type == eIntArray || type == eUnitArray)
        return PickVariable(type).m_strName;

    const CCode value = type == eInt ? Number(depth) : type == eDivisor ? Divisor(depth) : Object(depth);
    return m_Random.OneIn(25) ? Join({"(", value, ")"}) : value;
}

// Most are small, so that values often turn out equal, zero or fit for an index.
CCode CExpressionMaker::Constant(EType type)
{
    if (type == eInt && m_Random.OneIn(20))
        return m_Random.OneIn(2) ? CCode("true", "1") : CCode("false", "0");

    uint32_t bits = m_Random.Below(kArraySize);
    if (m_Random.OneIn(3))
        bits = m_Random.OneIn(4) ? m_Random.Word() : m_Random.Pick(kEdges);
    // Zero would trap as a divisor, and so would -1 when it divides the smallest int.
    if (type == eDivisor && (bits == 0 || bits == UINT32_MAX))
        bits = 1;

    std::ostringstream text;
    text << std::showbase << (m_Random.OneIn(4) ? std::hex : std::dec) << bits;
    // C gives 0xFFFFFFFF an unsigned type, in which it is not below 0. The cast makes it the -1
    // that the script has.
    return {text.str(), (bits > INT32_MAX ? "(int)" : "") + text.str()};
}

CCode CExpressionMaker::Condition(int depth)
{
    if (depth <= 0)
        return Value(eInt, 0);

    switch (m_Random.Below(8)) {
    case 0:
        return Value(eInt, depth);
    case 1:
        return Prefix("!", m_Random.OneIn(5) ? Value(eUnit, depth - 1) : Condition(depth - 1));
    case 2:
    case 3:
    case 4: {
        // These two fix the order themselves, so their operands are free to interfere.
        const CCode left = Condition(depth - 1);
        const CCode right = Condition(depth - 1);
        return Binary(left, m_Random.Pick({"&&", "||"}), right);
    }
    default:
        return Comparison(depth);
    }
}

CCode CExpressionMaker::Assignment(EType type, int depth)
{
    // Each round draws both sides anew. a = a + 1 passes, since both sides only read a, but a =
    // ++a does not. With the depth used up neither side writes, so the loop ends.
    for (;; --depth) {
        const CTarget target = Target(type, depth - 1);
        const CCode value = type == eUnit && m_Random.OneIn(5) ? CCode("null") : Value(type, depth - 1);
        if (!target.m_Code.InterferesWith(value))
            return Writing(target.m_nPlace, Binary(target.m_Code, "=", value));
    }
}

CCode CExpressionMaker::Increment(int depth)
{
    const CTarget target = Target(eInt, depth - 1);
    return Writing(target.m_nPlace, Prefix(m_Random.Pick({"++", "--"}), target.m_Code));
}

CCode CExpressionMaker::Call(const CFunction& function, int depth)
{
    CCode call = function.m_strName + '(';
    // The function's own places are marked but not compared with the arguments, which are complete
    // before its body runs.
    call.m_Reads = function.m_Reads;
    call.m_Writes = function.m_Writes;
    const char* separator = "";
    for (const CCode& argument : Operands(function.m_aParameters, depth - 1))
        call += Join({std::exchange(separator, ", "), argument});
    return call += ")";
}

const CVariable& CExpressionMaker::PickVariable(EType type)
{
    // Draws until the type fits, so m_aVariables must hold at least one variable of every type
    // asked for.
    for (;;) {
        if (const CVariable& variable = m_Random.Pick(m_aVariables); variable.m_nType == type)
            return variable;
    }
}

CCode CExpressionMaker::Number(int depth)
{
    if (depth <= 0)
        return m_Random.OneIn(3) ? Constant(eInt) : Read(PickVariable(eInt));

    switch (m_Random.Below(16)) {
    case 0:
    case 1:
        return Number(0);
    case 2:
    case 3:
        return Target(eInt, depth).m_Code;
    case 4:
        return Assignment(eInt, depth);
    case 5:
        return Increment(depth);
    case 6:
        return Call(PickFunction(eInt), depth);
    case 7:
    case 8: {
        const CCode operand = m_Random.OneIn(2) ? Condition(depth - 1) : Value(eInt, depth - 1);
        return Prefix(m_Random.Pick({"+", "-", "~", "!"}), operand);
    }
    default:
        return Arithmetic(depth);
    }
}

CCode CExpressionMaker::Divisor(int depth)
{
    if (depth <= 0 || m_Random.OneIn(2))
        return m_Random.OneIn(2) ? Constant(eDivisor) : Read(PickVariable(eDivisor));

    // The first form gives 1 to 16. The second sets bit 1 and clears bit 0, so it is neither 0 nor
    // -1: 5 gives 22 and -1 gives -2.
    const CCode any = Value(eInt, depth - 1);
    return m_Random.OneIn(2) ? Binary(Binary(any, "&", "15"), "+", "1")
                             : Binary(Binary(any, "<<", "2"), "|", "2");
}

CCode CExpressionMaker::Object(int depth)
{
    if (depth <= 0 || m_Random.OneIn(2))
        return Target(eUnit, depth).m_Code;
    return m_Random.OneIn(2) ? Assignment(eUnit, depth) : Call(PickFunction(eUnit), depth);
}

CCode CExpressionMaker::Arithmetic(int depth)
{
    const std::string_view sign =
        m_Random.Pick({"+", "+", "-", "-", "*", "/", "%", "&", "^", "|", "<<", ">>"});
    // A divisor type on the right of / and % keeps both programs from trapping.
    const std::vector<CCode> sides =
        Operands({eInt, sign == "/" || sign == "%" ? eDivisor : eInt}, depth - 1);
    return Binary(sides[0], sign, sides[1]);
}

CCode CExpressionMaker::Comparison(int depth)
{
    if (m_Random.OneIn(6)) {
        std::vector<CCode> sides = Operands({eUnit, eUnit}, depth - 1);
        if (m_Random.OneIn(3))
            sides[m_Random.Below(2)] = "null";
        return Binary(sides[0], m_Random.Pick({"==", "!="}), sides[1]);
    }
    const std::vector<CCode> sides = Operands({eInt, eInt}, depth - 1);
    return Binary(sides[0], m_Random.Pick({"<", "<=", ">", ">=", "==", "!="}), sides[1]);
}

// Some are left unmasked, so that every operator gets to stand directly between the brackets.
CCode CExpressionMaker::Index(int depth)
{
    if (m_Random.OneIn(4))
        return Literal(m_Random.Below(kArraySize));
    const CCode any = Value(eInt, depth);
    // The mask reaches every index only while kArraySize is a power of two.
    return m_Random.OneIn(2) ? any : Binary(any, "&", Literal(kArraySize - 1));
}

CExpressionMaker::CTarget CExpressionMaker::Target(EType type, int depth)
{
    if (depth <= 0 || type == eDivisor || m_Random.OneIn(2)) {
        const CVariable& variable = PickVariable(type);
        return {Read(variable), variable.m_nPlace};
    }
    const CVariable& array = PickVariable(type == eInt ? eIntArray : eUnitArray);
    // The twin dereferences the result of At, so that it can be assigned to or have its address
    // taken for an increment. The whole array is one place, as the index is not known here; two
    // elements thus count as the same.
    return {Join({{"", "(*At("}, Read(array), {"[", ", "}, Index(depth - 1), {"]", "))"}}), array.m_nPlace};
}

// An operand that interferes with an earlier one is drawn again, ever simpler. Should that not help, so are
// all of them.
std::vector<CCode> CExpressionMaker::Operands(const std::vector<EType>& types, int depth)
{
    std::vector<CCode> operands;
    CCode earlier;
    for (const EType type : types) {
        CCode operand = Value(type, depth);
        // With depth 2 an operand is drawn again at 2, 1 and 0, and then the whole list at depth
        // 1. After ++a, for example, a is refused and b accepted. At depth 0 nothing writes, so
        // the restarts end.
        for (int simpler = depth; operand.InterferesWith(earlier); --simpler) {
            if (simpler < 0)
                return Operands(types, depth - 1);
            operand = Value(type, simpler);
        }
        earlier += operand;
        operands.push_back(std::move(operand));
    }
    return operands;
}

const CFunction& CExpressionMaker::PickFunction(EType result)
{
    // Ends only if some function returns the type, so there must be one for eInt and one for
    // eUnit.
    for (;;) {
        if (const CFunction& function = m_Random.Pick(m_aFunctions); function.m_nResult == result)
            return function;
    }
}

} // namespace Twins

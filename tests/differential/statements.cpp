/*
 * Builds random statements as pairs of texts, one for the script and one for its C twin. Statement
 * picks a guarded jump, a simple statement, an if or a loop, and the bodies of the latter two come
 * back to it with a depth one lower, so nesting stops at 0. The count of open loops, raised only
 * while a loop's body is made, decides whether a jump may be a break or a continue.
 */
#include "differential/statements.h"

#include "support/text.h"

namespace Twins {

CCode Indent(CCode lines)
{
    for (std::string* text : {&lines.m_strScript, &lines.m_strTwin}) {
        for (const std::string& line : Split(std::exchange(*text, {}), '\n'))
            *text += "    " + line + '\n';
    }
    return lines;
}

CCode TraceStatement(const CCode& number)
{
    return Writing(ePlaceLog, Join({"Trace(", number, ");\n"}));
}

CCode CStatementMaker::Statements(int count, int depth)
{
    CCode statements;
    for (int i = 0; i < count; ++i)
        statements += Statement(depth);
    return statements;
}

CCode CStatementMaker::Return()
{
    // A twin's routine has an int result even where the script's has none, as SPEND returns 0 from
    // whichever routine it stands in.
    if (m_nResult == eVoid)
        return {"return;\n", "return 0;\n"};
    const int depth = ExpressionDepth();
    const bool mayBeTruth = m_nResult == eInt && m_Random.OneIn(3);
    return Join({"return ",
                 mayBeTruth ? m_Expressions.Condition(depth) : m_Expressions.Value(m_nResult, depth), ";\n"});
}

CCode CStatementMaker::Statement(int depth)
{
    if (m_Random.OneIn(m_nOpenLoops > 0 ? 5 : 30))
        return Join({"if (", Test(), ")\n", Indent(Jump())});
    if (depth == 0 || !m_Random.OneIn(3))
        return Simple();
    return m_Random.OneIn(2) ? If(depth) : Loop(depth);
}

CCode CStatementMaker::Simple()
{
    switch (m_Random.Below(24)) {
    case 0:
        return ";\n";
    case 1:
        // The operand of sizeof is not evaluated, so the twin drops the effects of an assert's
        // test but keeps those of a verify's.
        return Join({{"assert ", "(void)sizeof("}, Test(), {";\n", ");\n"}});
    case 2:
        return Join({{"verify ", ""}, Test(), ";\n"});
    case 3:
        // Initialize sets the fuel to 8, so 7 such calls go through before the count reaches 0,
        // over all routines together. Pick divides by the number of items, so a maker without
        // recursive functions may only be asked for Return.
        return Join(
            {"if (--", kFuel, " > 0)\n    ", m_Expressions.Call(m_Random.Pick(m_aRecursive), 2), ";\n"});
    default:
        if (m_Random.OneIn(3))
            return TraceStatement(m_Expressions.Value(eInt, ExpressionDepth()));
        return Join({Effect(), ";\n"});
    }
}

// An expression whose value is dropped.
CCode CStatementMaker::Effect()
{
    const int depth = ExpressionDepth();
    switch (m_Random.Below(8)) {
    case 0:
        return m_Expressions.Increment(depth);
    case 1:
        return m_Expressions.Condition(depth);
    case 2:
        return m_Expressions.AnyCall(depth);
    default:
        return m_Expressions.Assignment(m_Random.Pick({eInt, eInt, eInt, eInt, eUnit, eUnit, eDivisor}),
                                        depth + 1);
    }
}

CCode CStatementMaker::Test()
{
    const int depth = ExpressionDepth();
    return m_Random.OneIn(15) ? m_Expressions.Value(eUnit, depth) : m_Expressions.Condition(depth);
}

CCode CStatementMaker::Jump()
{
    if (m_nOpenLoops == 0 || m_Random.OneIn(8))
        return Return();
    return m_Random.Pick({"break;\n", "continue;\n"});
}

// Both texts get the same braces, so it is gcc that says where a dangling else belongs.
CCode CStatementMaker::If(int depth)
{
    // Operands in braces are evaluated from left to right, so the test is drawn before the body,
    // and a seed gives the same program with any compiler.
    CCode statement = Join({"if (", Test(), ")\n", Body(depth)});
    if (m_Random.OneIn(2))
        statement += Join({"else\n", Body(depth)});
    return statement;
}

// Most loops are meant to end after a few rounds, as one that spends the budget cuts its routine short.
CCode CStatementMaker::Loop(int depth)
{
    if (m_Random.OneIn(3))
        return For(depth);

    const CVariable& counter = m_Expressions.PickVariable(eInt);
    // The loop ends once the counter is a multiple of the divisor. From 0 with a divisor of 4, a
    // while loop runs 3 rounds and a do loop 4, unless the body changes the counter.
    CCode test =
        Binary(Writing(counter.m_nPlace, Prefix("++", Read(counter))), "%", Literal(m_Random.Between(2, 5)));
    if (m_Random.OneIn(3))
        test = m_Random.OneIn(4) ? Test() : Binary(test, "&&", m_Expressions.Condition(2));

    // The twin spends budget after a round and before the next test. A continue leads there too,
    // so it cannot dodge the count.
    if (m_Random.OneIn(2))
        return Join({{"while (", "for (; "}, test, {")\n", "; SPEND)\n"}, LoopBody(depth)});
    return Join({"do\n", LoopBody(depth), {"while (", "while (SPEND, "}, test, ");\n"});
}

CCode CStatementMaker::For(int depth)
{
    const CVariable& counter = m_Expressions.PickVariable(eInt);
    CCode start = Writing(counter.m_nPlace, Binary(Read(counter), "=", "0"));
    CCode test = Binary(Read(counter), "<", Literal(m_Random.Below(5)));
    CCode step = Writing(counter.m_nPlace, Prefix("++", Read(counter)));
    if (m_Random.OneIn(6))
        start = m_Random.OneIn(2) ? CCode() : Effect();
    // The script may leave its test out, but the twin needs a left operand for the && before
    // SPEND.
    if (m_Random.OneIn(8))
        test = m_Random.OneIn(2) ? CCode("", "1") : Test();
    if (m_Random.OneIn(10))
        step = m_Random.OneIn(2) ? CCode() : Effect();
    return Join({"for (", start, "; ", test, {"; ", " && SPEND; "}, step, ")\n", LoopBody(depth)});
}

CCode CStatementMaker::LoopBody(int depth)
{
    ++m_nOpenLoops;
    const CCode body = Body(depth);
    --m_nOpenLoops;
    // A loop uses up budget that other calls share, so a function that holds one does not count as
    // free of effects.
    return Writing(ePlaceBudget, body);
}

// A block may hold a bare jump, and dead code behind it.
CCode CStatementMaker::Body(int depth)
{
    // Without braces, this relies on Statement to return exactly one statement.
    if (m_Random.OneIn(3))
        return Indent(Statement(depth - 1));

    CCode statements = Statements(m_Random.Below(4), depth - 1);
    if (m_Random.OneIn(12))
        statements += Join({Jump(), Statements(m_Random.Below(2), 0)});
    return Join({"{\n", Indent(statements), "}\n"});
}

} // namespace Twins

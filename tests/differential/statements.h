#pragma once

#include "differential/expressions.h"

#include <span>

namespace Twins {

// The member that counts down the calls which may recurse.
constexpr char kFuel[] = "fuel";

// Makes the random statements of one routine. They always come to an end: the twin keeps the same loop budget
// as the script, and recursion needs fuel.
class CStatementMaker {
public:
    // Expressions call only functions whose effects are known, and so never recurse. Statements may call any
    // of `recursive`, which must therefore claim every effect that a function can have.
    CStatementMaker(CRandom& random, CExpressionMaker& expressions, EType result,
                    std::span<const CFunction> recursive)
        : m_Random(random), m_Expressions(expressions), m_nResult(result), m_aRecursive(recursive)
    {
    }

    CCode Statements(int count, int depth);
    CCode Return();

private:
    CCode Statement(int depth);
    CCode Simple();
    CCode Effect();
    CCode Test();
    CCode Jump();
    CCode If(int depth);
    CCode Loop(int depth);
    CCode For(int depth);
    CCode LoopBody(int depth);
    CCode Body(int depth);
    int ExpressionDepth() { return m_Random.Between(1, 4); }

    CRandom& m_Random;
    CExpressionMaker& m_Expressions;
    EType m_nResult = eInt;
    std::span<const CFunction> m_aRecursive{};
    int m_nOpenLoops = 0;
};

// Whole lines, moved in by one step.
CCode Indent(CCode lines);
CCode TraceStatement(const CCode& number);

} // namespace Twins

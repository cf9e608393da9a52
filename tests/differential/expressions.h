#pragma once

#include "differential/code.h"
#include "differential/random.h"

#include <string>
#include <vector>

namespace Twins {

constexpr int kArraySize = 8;

// Generated code does not guard its divisions. So a divisor is a type of its own here: an int that is never 0
// or -1.
enum EType { eInt, eDivisor, eUnit, eIntArray, eUnitArray, eVoid };

// Arguments may alias any array, so all arrays of a type are one place. Other variables have one each.
enum EPlace { ePlaceLog, ePlaceBudget, ePlaceIntArrays, ePlaceUnitArrays, ePlaceFirstVariable };

struct CVariable {
    std::string m_strName{};
    EType m_nType = eInt;
    int m_nPlace = 0;
};

struct CFunction {
    std::string m_strName{};
    EType m_nResult = eInt;
    std::vector<EType> m_aParameters{};
    Places m_Reads{};
    Places m_Writes{};
};

// Makes random expressions whose meaning does not depend on the order in which operands are evaluated. Those
// of depth 0 have no side effects. There must be a variable of each type, and a function for each of eInt and
// eUnit.
class CExpressionMaker {
public:
    CExpressionMaker(CRandom& random, std::vector<CVariable> variables, std::vector<CFunction> functions)
        : m_Random(random), m_aVariables(std::move(variables)), m_aFunctions(std::move(functions))
    {
    }

    CCode Value(EType type, int depth);
    CCode Constant(EType type);
    // An int or a truth value. The language takes the latter only as a condition, as a result, as a
    // statement, and as the operand of &&, || and the prefix operators.
    CCode Condition(int depth);
    CCode Assignment(EType type, int depth);
    CCode Increment(int depth);
    CCode Call(const CFunction& function, int depth);
    CCode AnyCall(int depth) { return Call(m_Random.Pick(m_aFunctions), depth); }
    const CVariable& PickVariable(EType type);

private:
    // A variable or an array element.
    struct CTarget {
        CCode m_Code{};
        int m_nPlace = 0;
    };

    CCode Number(int depth);
    CCode Divisor(int depth);
    CCode Object(int depth);
    CCode Arithmetic(int depth);
    CCode Comparison(int depth);
    CCode Index(int depth);
    CTarget Target(EType type, int depth);
    std::vector<CCode> Operands(const std::vector<EType>& types, int depth);
    const CFunction& PickFunction(EType result);

    CRandom& m_Random;
    std::vector<CVariable> m_aVariables{};
    std::vector<CFunction> m_aFunctions{};
};

CCode Literal(int value);
CCode Read(const CVariable& variable);
// Adds a place to those that the code changes.
CCode Writing(int place, CCode code);

} // namespace Twins

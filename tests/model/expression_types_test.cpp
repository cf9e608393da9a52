#include "model/model_fixture.h"
#include "model/node.h"
#include "model/operand_nodes.h"

namespace {

using Node = CRefPtr<CNode>;

Node Apply(CToken::EKind kind, const Node& left, const Node& right = nullptr)
{
    Node node = MakeRef<CNode>(kind);
    for (CNode* operand : {left.Get(), right.Get()}) {
        if (operand)
            node->AddChild(operand);
    }
    return node;
}

std::string Describe(const CType* type)
{
    if (!type)
        return "none";
    switch (type->GetKind()) {
    case CType::eTypeInt:
        return type->IsNull() ? "null" : "int";
    case CType::eTypeBool:
        return "bool";
    default:
        return type->GetName();
    }
}

struct CCase {
    std::string m_strLeft{};
    std::string m_strRight{};
    std::string m_strType{};
};

class CExpressionTypesTest : public CModelTest {
protected:
    CExpressionTypesTest() { ListedClass("tank", ListedClass("unit")); }

    // A word stands for a variable of that type, except for "5", "null", "a<b", "bad", "text" and "".
    Node Operand(const std::string& word)
    {
        if (word.empty())
            return nullptr;
        if (word == "a<b")
            return Apply(CToken::eLT, Operand("int"), Operand("int"));
        if (word == "bad")
            return Apply(CToken::ePlus, Operand("int"));
        if (word == "text")
            return MakeRef<CConstantNode>("text");
        if (word == "5")
            return MakeRef<CConstantNode>(5);
        if (word == "null")
            return MakeRef<CConstantNode>(nullptr);
        return MakeRef<CVariableNode>(MakeRef<CVariable>("v", TypeNamed(word), CVariable::eVarLocal).Get());
    }

    void Check(std::initializer_list<CToken::EKind> kinds, std::initializer_list<CCase> cases,
               CNode::ETypeMode mode = CNode::eTruthAsBool)
    {
        for (const CToken::EKind kind : kinds) {
            for (const auto& [left, right, type] : cases) {
                EXPECT_EQ(Describe(Apply(kind, Operand(left), Operand(right))->GetType(mode)), type)
                    << left << ' ' << CToken::GetKindName(kind) << ' ' << right;
            }
        }
    }

private:
    CType* TypeNamed(const std::string& name)
    {
        if (name.ends_with("[]"))
            return ArrayOf(TypeNamed(name.substr(0, name.size() - 2)));
        return name == "int" ? Int() : name == "string" ? String() : FindClass(name);
    }
};

using ExpressionTypes = CExpressionTypesTest;

constexpr auto kArithmetic = {CToken::ePlus,      CToken::eMinus,     CToken::eMultiply, CToken::eDivide,
                              CToken::eModulus,   CToken::eBitAnd,    CToken::eBitXor,   CToken::eBitOr,
                              CToken::eShiftLeft, CToken::eShiftRight};
constexpr auto kTruthOperators = {CToken::eLT, CToken::eLE, CToken::eGT,         CToken::eGE,
                                  CToken::eEQ, CToken::eNE, CToken::eLogicalAnd, CToken::eLogicalOr};

TEST_F(ExpressionTypes, ArithmeticTakesTwoInts)
{
    Check(kArithmetic, {{"int", "5", "int"},
                        {"unit", "5", "none"},
                        {"5", "text", "none"},
                        {"a<b", "5", "none"},
                        {"5", "bad", "none"},
                        {"5", "", "none"}});
}

TEST_F(ExpressionTypes, AValueComputedFromNullIsAPlainInt)
{
    Check(kArithmetic, {{"null", "5", "int"}, {"5", "null", "int"}, {"null", "null", "int"}});
    Check(kTruthOperators, {{"null", "5", "int"}, {"null", "null", "int"}}, CNode::eTruthAsInt);

    const Node sum = Apply(CToken::ePlus, Operand("null"), Operand("5"));
    EXPECT_FALSE(sum->GetType()->IsSameType(String()));
    EXPECT_EQ(Apply(CToken::eAssign, Operand("unit"), sum)->GetType(), nullptr);
}

TEST_F(ExpressionTypes, UnaryOperatorsTakeAnythingButIncrementsAnIntVariable)
{
    Check({CToken::eLogicalNot, CToken::eBitNot, CToken::ePlusUnary, CToken::eMinusUnary},
          {{"unit", "", "int"},
           {"text", "", "int"},
           {"null", "", "int"},
           {"bad", "", "none"},
           {"", "", "none"}});
    Check({CToken::ePlusPlus, CToken::eMinusMinus},
          {{"int", "", "int"}, {"5", "", "none"}, {"unit", "", "none"}, {"", "", "none"}});
}

TEST_F(ExpressionTypes, TheModeDecidesWhatATruthValueIs)
{
    Check(kTruthOperators, {{"int", "5", "bool"},
                            {"int", "null", "bool"},
                            {"unit", "5", "none"},
                            {"5", "unit", "none"},
                            {"string", "text", "none"}});
    Check(kTruthOperators, {{"int", "5", "int"}, {"a<b", "5", "int"}}, CNode::eTruthAsInt);
    Check({CToken::eLT, CToken::eEQ}, {{"a<b", "5", "none"}});
    Check({CToken::eLogicalAnd, CToken::eLogicalOr},
          {{"a<b", "5", "bool"}, {"5", "a<b", "bool"}, {"a<b", "a<b", "bool"}, {"a<b", "unit", "none"}});
}

TEST_F(ExpressionTypes, ObjectsAreEqualOnlyToTheirOwnClassOrNull)
{
    Check({CToken::eEQ, CToken::eNE}, {{"unit", "unit", "bool"},
                                       {"unit", "null", "bool"},
                                       {"null", "unit", "bool"},
                                       {"null", "null", "bool"},
                                       {"unit", "tank", "none"},
                                       {"int[]", "null", "none"},
                                       {"null", "string", "none"}});
    Check({CToken::eEQ}, {{"unit", "null", "int"}}, CNode::eTruthAsInt);
    Check({CToken::eLT}, {{"unit", "unit", "none"}});
}

TEST_F(ExpressionTypes, AssignmentHasTheTypeOfItsTarget)
{
    Check({CToken::eAssign}, {{"int", "5", "int"},
                              {"int", "null", "int"},
                              {"unit", "tank", "unit"},
                              {"unit", "null", "unit"},
                              {"tank", "unit", "none"},
                              {"unit", "5", "none"},
                              {"int", "unit", "none"},
                              {"int", "a<b", "none"},
                              {"5", "5", "none"},
                              {"string", "text", "none"},
                              {"int[]", "int[]", "none"},
                              {"int[]", "null", "none"}});
}

TEST_F(ExpressionTypes, AnElementNeedsAnArrayAndAnIntAndCanBeAssigned)
{
    Check({CToken::eBrackets}, {{"unit[]", "5", "unit"}, {"int[]", "text", "none"}, {"int", "5", "none"}});

    const Node element = Apply(CToken::eBrackets, Operand("unit[]"), Operand("5"));
    EXPECT_EQ(Describe(Apply(CToken::eAssign, element, Operand("tank"))->GetType()), "unit");
}

TEST_F(ExpressionTypes, ReservedOperatorsHaveNone)
{
    Check({CToken::ePlusPlusSufix, CToken::eMinusMinusSufix, CToken::eShiftLeft2, CToken::eAssignPlus,
           CToken::eDot, CToken::eColon, CToken::eBracketsLeft, CToken::eHardStop},
          {{"int", "", "none"}, {"int", "5", "none"}});
}

TEST_F(ExpressionTypes, ACallHasTheTypeThatItsOverloadReturns)
{
    CCallNode call(Signature("F", {Int()}).Get());
    call.SetSignature(Signature("F", {FindClass("unit")}).Get());

    EXPECT_EQ(Describe(call.GetType()), "unit");
    EXPECT_FALSE(call.IsLValue());
}

TEST_F(ExpressionTypes, ATypeIsRememberedButAFailureIsNot)
{
    const Node comparison = Apply(CToken::eLT, Operand("int"));
    EXPECT_EQ(comparison->GetType(), nullptr);

    comparison->AddChild(Operand("5").Get());
    EXPECT_EQ(comparison->GetType(CNode::eTruthAsInt), comparison->GetChild(0)->GetType());
    EXPECT_EQ(Describe(comparison->GetType(CNode::eTruthAsBool)), "int");
}

} // namespace

#include "machine/module_image.h"
#include "model/block_node.h"
#include "model/operand_nodes.h"
#include "model/routine_nodes.h"

#include <gtest/gtest.h>

#include <random>

namespace {

CRefPtr<CNode> MakeOperator(CToken::EKind kind, const CRefPtr<CNode>& left, const CRefPtr<CNode>& right)
{
    auto node = MakeRef<CNode>(kind);
    node->AddChild(left.Get());
    node->AddChild(right.Get());
    return node;
}

// Mostly sums, so that there are long chains. The leaves are numbered from the left.
CRefPtr<CNode> MakeRandomTree(std::minstd_rand& random, int first, int count)
{
    if (count == 1)
        return MakeRef<CConstantNode>(first);

    constexpr CToken::EKind kOtherKinds[] = {CToken::eMinus,  CToken::eMultiply, CToken::eDivide,
                                             CToken::eBitAnd, CToken::eBitXor,   CToken::eBitOr};
    const CToken::EKind kind = random() % 3 != 0 ? CToken::ePlus : kOtherKinds[random() % 6];
    const int leftCount = 1 + random() % (count - 1);
    const CRefPtr<CNode> left = MakeRandomTree(random, first, leftCount);
    return MakeOperator(kind, left, MakeRandomTree(random, first + leftCount, count - leftCount));
}

// A new tree made by the plain rule: while the right operand has the operator's own kind, a op (b op c)
// becomes (b op a) op c; then the same for the operands.
CRefPtr<CNode> RewriteStepByStep(CNode* tree)
{
    if (const CConstantNode* leaf = NodeCast<CConstantNode>(tree))
        return MakeRef<CConstantNode>(leaf->GetConstant()->GetValue());

    const CToken::EKind kind = tree->GetKind();
    CRefPtr<CNode> left = tree->GetChild(0);
    CRefPtr<CNode> right = tree->GetChild(1);
    while (right->IsKind(kind) && kind != CToken::eMinus && kind != CToken::eDivide) {
        left = MakeOperator(kind, right->GetChild(0), left);
        right = right->GetChild(1);
    }
    return MakeOperator(kind, RewriteStepByStep(left.Get()), RewriteStepByStep(right.Get()));
}

std::string Describe(const CNode* tree)
{
    if (const CConstantNode* leaf = NodeCast<CConstantNode>(tree))
        return std::to_string(leaf->GetConstant()->GetValue());

    std::string text = CToken::GetKindName(tree->GetKind());
    for (const CNode* child : tree->GetChildren()) {
        EXPECT_EQ(child->GetParent(), tree);
        text += '(' + Describe(child) + ')';
    }
    return text;
}

// A function that returns the value of the tree, in the shape that the parser gives it.
CRefPtr<CFunctionNode> MakeFunctionOf(const CRefPtr<CNode>& tree)
{
    auto function = MakeRef<CFunctionNode>("F", CType::GetPlain(CType::eTypeInt));
    auto body = MakeRef<CBlockNode>();
    auto statement = MakeRef<CNode>(CToken::eReturn);
    auto expression = MakeRef<CNode>(CToken::eHardStop);
    expression->AddChild(tree.Get());
    statement->AddChild(expression.Get());
    body->AddChild(statement.Get());
    function->AddChild(body.Get());
    return function;
}

TEST(Normalize, TheAnalysisPassLeavesTheTreeAsRepeatedRewritingWould)
{
    for (int seed = 1; seed <= 300; ++seed) {
        const auto makeTree = [seed] {
            std::minstd_rand random(seed);
            return MakeRandomTree(random, 0, 2 + seed % 30);
        };
        const CRefPtr<CNode> tree = makeTree();
        const CRefPtr<CFunctionNode> function = MakeFunctionOf(tree);
        CModuleImage image;
        function->Translate(&image, eAnalysisPass);
        ASSERT_EQ(Describe(tree.Get()), Describe(RewriteStepByStep(makeTree().Get()).Get())) << seed;
    }
}

} // namespace

/*
 * Tests how a node tree is built, rewired, searched and destroyed. Many tests build a tree with
 * the small helpers and compare its shape as text, so Show is the shared check for slots and
 * parent links. Parents hold their children by reference count while links upwards hold none, so a
 * raw pointer from a helper is valid just while its node hangs in a tree or is held elsewhere.
 */
#include "model/node.h"

#include "model/operand_nodes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

const std::map<char, CToken::EKind> kOperators = {
    {'+', CToken::ePlus},   {'-', CToken::eMinus},      {'*', CToken::eMultiply},
    {'&', CToken::eBitAnd}, {'|', CToken::eBitOr},      {'<', CToken::eLT},
    {'=', CToken::eAssign}, {'!', CToken::eLogicalNot}, {'~', CToken::eBitNot},
};

CNode* AddNumber(CNode* parent, int32_t value, int position = CNode::kFreeSlot)
{
    const auto node = MakeRef<CConstantNode>(value);
    parent->AddChild(node.Get(), position);
    return node.Get();
}

// Hangs a chain of nodes below the parent and returns the lowest.
CNode* AddChain(CNode* parent, std::initializer_list<CToken::EKind> kinds)
{
    for (const CToken::EKind kind : kinds) {
        const auto node = MakeRef<CNode>(kind);
        parent->AddChild(node.Get());
        parent = node.Get();
    }
    return parent;
}

// The tree in prefix form, with '_' for an empty slot. It also checks every link to a parent.
std::string Show(const CNode* node)
{
    if (!node)
        return "_";
    if (const auto* number = NodeCast<CConstantNode>(node))
        return std::to_string(number->GetConstant()->GetValue());

    std::string text;
    // A kind that is not in the table shows no sign: a root over 1 reads (1), a plus over 1 and 2
    // reads (+ 1 2).
    for (const auto& [sign, kind] : kOperators) {
        if (node->IsKind(kind))
            text = sign;
    }
    for (const CNode* child : node->GetChildren()) {
        EXPECT_TRUE(!child || child->GetParent() == node);
        text += text.empty() ? "" : " ";
        text += Show(child);
    }
    return '(' + text + ')';
}

// Reads digits and operators the way the parser does, and returns the last node read.
CNode* Read(CNode* cursor, std::string_view expression)
{
    for (const char character : expression) {
        if (kOperators.contains(character)) {
            const auto node = MakeRef<CNode>(kOperators.at(character));
            // The operator takes the place of what becomes its left operand. In 1+2*3 the star,
            // level 7, stays below the plus, level 5: it takes the place of 2, gets 2 as its
            // child, and the 3 then falls into its next slot.
            cursor->InsertOperator(node.Get(), CNode::kFreeSlot,
                                   CToken::GetKindAssociativity(node->GetKind()));
            cursor = node.Get();
        } else {
            cursor = AddNumber(cursor, character - '0');
        }
    }
    return cursor;
}

TEST(Node, AChildTakesTheFirstEmptySlotUnlessGivenOne)
{
    CNode node(CToken::eRoot);
    AddNumber(&node, 1);
    // Slot 3 lies past the end, so slots 1 and 2 come into being empty. The next two numbers fill
    // them, the 5 is appended, and the 6 replaces what slot 0 held.
    AddNumber(&node, 2, 3);
    EXPECT_EQ(Show(&node), "(1 _ _ 2)");
    AddNumber(&node, 3);
    AddNumber(&node, 4);
    AddNumber(&node, 5);
    AddNumber(&node, 6, 0);
    EXPECT_EQ(Show(&node), "(6 3 4 2 5)");
    EXPECT_EQ(node.GetChild(5), nullptr);

    const CRefPtr<CNode> detached = node.GetChild(1);
    node.DetachChild(1);
    // Counts from the back: -1 empties the last slot, which held the 5. Detaching moves no
    // sibling, so the 7 and 8 fill slots 1 and 4 and the 9 is appended.
    node.DetachChild(-1);
    EXPECT_EQ(detached->GetParent(), nullptr);
    EXPECT_EQ(Show(&node), "(6 _ 4 2 _)");
    for (const int32_t value : {7, 8, 9})
        AddNumber(&node, value);
    EXPECT_EQ(Show(&node), "(6 7 4 2 8 9)");

    node.RemoveLastChild();
    node.RemoveLastChild();
    AddNumber(&node, 0);
    EXPECT_EQ(Show(&node), "(6 7 4 2 0)");
}

// A lone child is held in the node itself, and moves to a block and back as siblings come and go.
TEST(Node, ALoneChildIsHeldOnceWhereverItsSlotLies)
{
    CNode node(CToken::eRoot);
    const auto lone = MakeRef<CConstantNode>(1);
    node.AddChild(lone.Get());
    // One count is the test's own and one is the node's. A move that forgot or repeated one would
    // spoil the counts of 1 below.
    EXPECT_EQ(lone->GetRefCount(), 2);
    AddNumber(&node, 2);
    AddNumber(&node, 3, 0);
    EXPECT_EQ(Show(&node), "(3 2)");
    EXPECT_EQ(lone->GetRefCount(), 1);

    node.RemoveLastChild();
    node.AddChild(lone.Get(), 0);
    node.RemoveLastChild();
    EXPECT_EQ(Show(&node), "()");
    node.AddChild(lone.Get());
    node.DetachChild(0);
    EXPECT_EQ(Show(&node), "(_)");
    EXPECT_EQ(lone->GetParent(), nullptr);
    EXPECT_EQ(lone->GetRefCount(), 1);
}

TEST(Node, OperatorsGroupByPrecedenceAndAssociativity)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1-2-3", "(- (- 1 2) 3)"},
        {"1=2=3", "(= 1 (= 2 3))"},
        {"1+2*3", "(+ 1 (* 2 3))"},
        {"1*2+3", "(+ (* 1 2) 3)"},
        {"1+2&3|4", "(| (+ 1 (& 2 3)) 4)"},
        {"!~1*2", "(* (! (~ 1)) 2)"},
        {"1=2+!3*4<5", "(= 1 (< (+ 2 (* (! 3) 4)) 5))"},
    };
    for (const auto& [expression, tree] : cases) {
        CNode root(CToken::eHardStop);
        Read(&root, expression);
        EXPECT_EQ(Show(root.GetChild(0)), tree);
    }
}

TEST(Node, AClosedParenthesisCountsAsAnOperand)
{
    CNode root(CToken::eHardStop);
    const CRefPtr<CNode> parenthesis = AddChain(&root, {CToken::eParenthesesLeft});
    Read(parenthesis.Get(), "1+2");
    CNode* sum = parenthesis->GetChild(0);
    // Ranks the sum as a closed parenthesis, level 100, so the star that follows goes above it. At
    // its own level of 5, below the star's 7, the sum would not count as a finished operand.
    sum->SetPriority(CToken::GetKindPrecedence(CToken::eParentheses));
    parenthesis->ReplaceByFirstChild();
    Read(sum, "*3");

    EXPECT_EQ(Show(&root), "((* (+ 1 2) 3))");
    EXPECT_EQ(parenthesis->GetParent(), nullptr);
    EXPECT_EQ(parenthesis->GetChildCount(), 0);
}

TEST(Node, RewiringKeepsTheSlotAndSurvivesLosingTheLastReference)
{
    CNode root(CToken::eRoot);
    AddNumber(&root, 1);
    CNode* middle = AddNumber(&root, 2);
    AddNumber(&root, 3);

    // An operator without associativity goes directly above, whatever its precedence.
    middle->InsertOperator(MakeRef<CNode>(CToken::ePlus).Get(), 1, CToken::eAssocNone);
    EXPECT_EQ(Show(&root), "(1 (+ _ 2) 3)");

    AddNumber(middle->GetParent(), 4);
    // The plus loses its last reference inside its own member call, and its second child goes with
    // it, so middle must not be used from here on.
    middle->GetParent()->ReplaceByFirstChild();
    EXPECT_EQ(Show(&root), "(1 4 3)");
}

TEST(Node, AnAncestorSearchEndsAtItsStop)
{
    CNode root(CToken::eRoot);
    // From the root down the chain is if, for, return, while, hard stop, do. A search starts above
    // the node, so the do itself is not found.
    CNode* outerLoop = AddChain(&root, {CToken::eIf, CToken::eFor});
    CNode* innerLoop = AddChain(outerLoop, {CToken::eReturn, CToken::eWhile});
    const CNode* node = AddChain(innerLoop, {CToken::eHardStop, CToken::eDo});

    EXPECT_EQ(node->FindAncestor({CToken::eRoot}), &root);
    EXPECT_EQ(node->FindAncestor({CToken::eDo}), nullptr);
    EXPECT_EQ(node->FindAncestor({CToken::eDo, CToken::eFor, CToken::eWhile}, CToken::eIf), innerLoop);
    EXPECT_EQ(node->FindAncestor({CToken::eFor}, CToken::eReturn), nullptr);
    EXPECT_EQ(node->FindAncestor({CToken::eBreak}, CToken::eContinue), nullptr);

    // No do lies above, so the farthest of the listed loops below the stop is returned. Where the
    // first kind is eWhile, the while wins over the for farther out. In the last call no eBreak
    // lies above, and the result is null although both loops do.
    EXPECT_EQ(node->FindOutermostAncestor(CToken::eDo, {CToken::eWhile, CToken::eFor}, CToken::eIf),
              outerLoop);
    EXPECT_EQ(node->FindOutermostAncestor(CToken::eDo, {CToken::eWhile, CToken::eFor}, CToken::eReturn),
              innerLoop);
    EXPECT_EQ(node->FindOutermostAncestor(CToken::eWhile, {CToken::eFor}, CToken::eIf), innerLoop);
    EXPECT_EQ(node->FindOutermostAncestor(CToken::eDo, {CToken::eWhile, CToken::eFor}, CToken::eBreak),
              nullptr);
}

TEST(Node, ATreeOfAnyDepthIsDestroyedButForWhatIsStillHeld)
{
    auto root = MakeRef<CNode>(CToken::eRoot);
    CNode* lowest = root.Get();
    // Deep enough that a destructor calling itself for each level would need 300,000 nested calls.
    for (int depth = 0; depth < 300'000; ++depth)
        lowest = AddChain(lowest, {CToken::eLogicalNot});
    const CRefPtr<CNode> held = AddChain(lowest, {CToken::ePlus});
    AddNumber(held.Get(), 1);

    // Drops the reference that keeps the chain. Destruction stops at the held node, which must
    // lose its link to a parent that no longer exists but keep its own child.
    root = nullptr;

    EXPECT_EQ(held->GetParent(), nullptr);
    EXPECT_EQ(held->GetRefCount(), 1);
    EXPECT_EQ(Show(held.Get()), "(+ 1)");
}

} // namespace

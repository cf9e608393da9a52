#include "foundation/dyn_array.h"
#include "model/node.h"

#include <deque>

// A chain is a connected group of nodes of one associative operator. It leans left when no right operand
// belongs to it, and then needs no temporaries of its own.

namespace {

bool EndsBlock(const CNode* statement)
{
    return statement->IsKind(CToken::eBreak) || statement->IsKind(CToken::eReturn);
}

bool LeansLeft(const CNode* chain)
{
    for (const CNode* link = chain; link->IsKind(chain->GetKind()); link = link->GetChild(0)) {
        if (link->GetChild(1)->IsKind(chain->GetKind()))
            return false;
    }
    return true;
}

CRefPtr<CNode> TakeChild(CNode* parent, int index)
{
    CRefPtr<CNode> child = parent->GetChild(index);
    parent->DetachChild(index);
    return child;
}

// The order of the operands is their order of evaluation, and so is fixed: it is the one that results from
// rewriting a + (b + c) as (b + a) + c, outermost first, for as long as possible. Doing just that would take
// quadratic time. But the rewrites at one link settle its right operand and merely reverse the terms that
// are left, so it is enough to take the terms from the two ends of a queue in turn.
void Reassociate(CNode* chain)
{
    CDynArray<CRefPtr<CNode>> links;    // from the top down
    CDynArray<CRefPtr<CNode>> operands; // from the last to the first
    std::deque<CRefPtr<CNode>> terms{chain};
    for (bool atBack = true; !terms.empty(); atBack = !atBack) {
        CRefPtr<CNode> term = atBack ? terms.back() : terms.front();
        terms.erase(atBack ? terms.end() - 1 : terms.begin());
        while (term->IsKind(chain->GetKind())) {
            links.Add(term);
            terms.insert(atBack ? terms.end() : terms.begin(), TakeChild(term.Get(), 0));
            term = TakeChild(term.Get(), 1);
        }
        operands.Add(term);
    }

    for (int i = 0; i < links.GetSize(); ++i) {
        const CRefPtr<CNode>& left = i + 1 < links.GetSize() ? links[i + 1] : operands[i + 1];
        links[i]->AddChild(left.Get(), 0);
        links[i]->AddChild(operands[i].Get(), 1);
    }
}

} // namespace

void CNode::NormalizeNode()
{
    if (IsKind(CToken::eBlockInstruction)) {
        if (const int last = GetChildren().FindIndex(EndsBlock); last >= 0)
            ShrinkChildren(last + 1);
    }
    if (CToken::GetKindAssociativity(GetKind()) == CToken::eAssocBoth && !LeansLeft(this))
        Reassociate(this);
}

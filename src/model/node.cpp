#include "model/node.h"

#include <algorithm>

namespace {

using KindList = std::initializer_list<CToken::EKind>;

bool IsListed(const CNode* node, KindList kinds)
{
    return std::find(kinds.begin(), kinds.end(), node->GetKind()) != kinds.end();
}

} // namespace

CNode::CNode(CToken::EKind kind, CType* type)
    : m_nKind(kind), m_nPriority(CToken::GetKindPrecedence(kind)), m_pType(type)
{
}

CNode::~CNode()
{
    // Each descendant loses its children before it dies, so the destructors never nest.
    CNode* node = this;
    while (node != this || !m_aChildren.IsEmpty()) {
        CNode* last = node->GetLastChild();
        if (node->m_aChildren.IsEmpty()) {
            node = node->m_pParent;
        } else if (last && last->GetRefCount() == 1 && !last->m_aChildren.IsEmpty()) {
            last->m_pParent = node;
            node = last;
        } else {
            node->RemoveLastChild();
        }
    }
}

void CNode::SetKind(CToken::EKind kind)
{
    m_nKind = kind;
    m_nPriority = CToken::GetKindPrecedence(kind);
}

int CNode::FindFreeSlot()
{
    while (GetChild(m_nFilledSlots))
        ++m_nFilledSlots;
    return m_nFilledSlots;
}

void CNode::SetSlot(int index, CNode* child)
{
    // The node that leaves may already hang somewhere else.
    if (CNode* previous = GetChild(index); previous && previous->m_pParent == this)
        previous->m_pParent = nullptr;

    if (index >= GetChildCount())
        m_aChildren.SetSize(index + 1);
    m_aChildren[index] = child;

    if (child)
        child->m_pParent = this;
    else
        m_nFilledSlots = std::min(m_nFilledSlots, index);
}

void CNode::ShrinkChildren(int count)
{
    for (int i = count; i < GetChildCount(); ++i)
        SetSlot(i, nullptr);
    m_aChildren.SetSize(count);
}

void CNode::AddChild(CNode* child, int position)
{
    SetSlot(position == kFreeSlot ? FindFreeSlot() : position, child);
}

void CNode::DetachChild(int index)
{
    SetSlot(index < 0 ? GetChildCount() - 1 : index, nullptr);
}

void CNode::RemoveLastChild()
{
    ShrinkChildren(GetChildCount() - 1);
}

bool CNode::YieldPlaceTo(CNode* node)
{
    // The parser works at the end of the tree, so the search starts there.
    for (int i = m_pParent ? m_pParent->GetChildCount() - 1 : -1; i >= 0; --i) {
        if (m_pParent->GetChild(i) == this) {
            m_pParent->SetSlot(i, node);
            return true;
        }
    }
    return false;
}

void CNode::ReplaceByFirstChild()
{
    const CRefPtr<CNode> self(this);
    if (YieldPlaceTo(GetChild(0)))
        ShrinkChildren(0);
}

void CNode::InsertAbove(CNode* node, int position)
{
    const CRefPtr<CNode> self(this);
    if (YieldPlaceTo(node))
        node->AddChild(this, position);
}

void CNode::InsertOperator(CNode* node, int position, CToken::EAssociativity associativity)
{
    if (associativity == CToken::eAssocNone) {
        InsertAbove(node, position);
        return;
    }

    const auto bindsTighter = [&](const CNode* other) {
        return associativity == CToken::eAssocRight ? other->m_nPriority > node->m_nPriority
                                                    : other->m_nPriority >= node->m_nPriority;
    };
    CNode* operand = nullptr;
    for (CNode* above = this; above && bindsTighter(above); above = above->m_pParent)
        operand = above;

    if (operand)
        operand->InsertAbove(node, position);
    else
        AddChild(node, position);
}

CNode* CNode::FindAncestor(KindList kinds, std::optional<CToken::EKind> stop) const
{
    for (CNode* ancestor = m_pParent; ancestor; ancestor = ancestor->m_pParent) {
        if (IsListed(ancestor, kinds))
            return ancestor;
        if (ancestor->GetKind() == stop)
            return nullptr;
    }
    return nullptr;
}

CNode* CNode::FindOutermostAncestor(CToken::EKind nearest, KindList kinds, CToken::EKind stop) const
{
    CNode* outermost = nullptr;
    for (CNode* ancestor = m_pParent; ancestor; ancestor = ancestor->m_pParent) {
        if (ancestor->IsKind(nearest))
            return ancestor;
        if (ancestor->IsKind(stop))
            return outermost;
        if (IsListed(ancestor, kinds))
            outermost = ancestor;
    }
    return nullptr;
}

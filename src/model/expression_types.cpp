#include "model/class_list.h"
#include "model/node.h"
#include "model/operand_nodes.h"

namespace {

// These take the type of an operand, which is null when the operand is missing or has no type.
bool IsInt(const CType* type)
{
    return type && type->IsKind(CType::eTypeInt);
}

bool IsObject(const CType* type)
{
    return type && type->IsKind(CType::eTypeClass);
}

bool IsNullLiteral(const CType* type)
{
    return type && type->IsNull();
}

bool IsTruthValue(const CType* type)
{
    return IsInt(type) || (type && type->IsKind(CType::eTypeBool));
}

bool IsReference(const CType* type)
{
    return IsObject(type) || IsNullLiteral(type);
}

// The rules that give an operator its type. Each returns null when the operands do not fit.
class COperatorTypes {
public:
    COperatorTypes(const CNode* node, CNode::ETypeMode mode)
        : m_pLeft(GetOperandType(node, 0, mode)), m_pRight(GetOperandType(node, 1, mode)),
          m_bLeftIsLValue(m_pLeft && node->GetChild(0)->IsLValue()),
          m_bTruthAsBool(mode == CNode::eTruthAsBool)
    {
    }

    CType* Element() const
    {
        return m_pLeft && m_pLeft->IsArray() && IsInt(m_pRight) ? m_pLeft->GetElementType() : nullptr;
    }

    CType* Unary() const { return m_pLeft ? CType::GetPlain(CType::eTypeInt) : nullptr; }

    CType* Increment() const { return m_bLeftIsLValue && IsInt(m_pLeft) ? m_pLeft : nullptr; }

    CType* Arithmetic() const
    {
        if (!AreInts())
            return nullptr;
        // The type of null passes for an object or a string, which no computed value may.
        return m_pLeft->IsNull() ? CType::GetPlain(CType::eTypeInt) : m_pLeft;
    }

    CType* Ordering() const
    {
        return AreInts() && m_bTruthAsBool ? CType::GetPlain(CType::eTypeBool) : Arithmetic();
    }

    CType* Equality() const
    {
        if (IsReference(m_pLeft) && IsReference(m_pRight) && m_pLeft->IsSameType(m_pRight))
            return CType::GetPlain(m_bTruthAsBool ? CType::eTypeBool : CType::eTypeInt);
        return Ordering();
    }

    CType* Logical() const
    {
        if (AreInts())
            return Ordering();
        return IsTruthValue(m_pLeft) && IsTruthValue(m_pRight) ? CType::GetPlain(CType::eTypeBool) : nullptr;
    }

    CType* Assignment() const { return m_bLeftIsLValue && (AreInts() || FitsObject()) ? m_pLeft : nullptr; }

private:
    static CType* GetOperandType(const CNode* node, int index, CNode::ETypeMode mode)
    {
        const CNode* operand = node->GetChild(index);
        return operand ? operand->GetType(mode) : nullptr;
    }

    bool AreInts() const { return IsInt(m_pLeft) && IsInt(m_pRight); }

    bool FitsObject() const
    {
        return IsObject(m_pLeft) &&
               (IsNullLiteral(m_pRight) || (IsObject(m_pRight) && IsClassCompatible(m_pLeft, m_pRight)));
    }

    CType* m_pLeft = nullptr;
    CType* m_pRight = nullptr;
    bool m_bLeftIsLValue = false;
    bool m_bTruthAsBool = false;
};

using TypeRule = CType* (COperatorTypes::*)() const;

TypeRule FindTypeRule(CToken::ETypeRule rule)
{
    // clang-format off
    switch (rule) {
    case CToken::eRuleNone:       return nullptr;
    case CToken::eRuleElement:    return &COperatorTypes::Element;
    case CToken::eRuleUnary:      return &COperatorTypes::Unary;
    case CToken::eRuleIncrement:  return &COperatorTypes::Increment;
    case CToken::eRuleArithmetic: return &COperatorTypes::Arithmetic;
    case CToken::eRuleOrdering:   return &COperatorTypes::Ordering;
    case CToken::eRuleEquality:   return &COperatorTypes::Equality;
    case CToken::eRuleLogical:    return &COperatorTypes::Logical;
    case CToken::eRuleAssignment: return &COperatorTypes::Assignment;
    }
    // clang-format on
    return nullptr;
}

} // namespace

CType* CNode::GetType(ETypeMode mode) const
{
    if (m_pType)
        return m_pType.Get();

    if (const CCallNode* call = NodeCast<CCallNode>(this))
        m_pType = call->GetSignature()->GetReturnType();
    else if (const TypeRule rule = FindTypeRule(CToken::GetKindTypeRule(m_nKind)))
        m_pType = (COperatorTypes(this, mode).*rule)();
    return m_pType.Get();
}

bool CNode::IsLValue() const
{
    return CToken::GetKindCategory(m_nKind) == CToken::eCatName || IsKind(CToken::eBrackets);
}

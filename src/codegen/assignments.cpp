#include "codegen/assignments.h"

#include "codegen/context.h"
#include "codegen/internal_functions.h"
#include "codegen/temporary.h"
#include "model/operand_nodes.h"

#include <optional>

namespace {

bool HasSideEffects(const CNode* expression)
{
    for (const CNode* node = expression; node; node = node->GetChild(0)) {
        if (node->IsKind(CToken::eFunctionName) || node->IsKind(CToken::eAssign) ||
            node->IsKind(CToken::ePlusPlus) || node->IsKind(CToken::eMinusMinus) ||
            HasSideEffects(node->GetChild(1)))
            return true;
    }
    return false;
}

bool IsValueUsed(const CNode* expression)
{
    const CNode* root = expression->GetParent();
    if (!root->IsKind(CToken::eHardStop))
        return true;

    const CNode* statement = root->GetParent();
    switch (statement->GetKind()) {
    case CToken::eReturn:
        return true;
    case CToken::eIf:
    case CToken::eWhile:
        return root == statement->GetChild(0);
    case CToken::eFor:
    case CToken::eDo:
        return root == statement->GetChild(1);
    default:
        return false;
    }
}

// Calls $GetAt or $SetAt of the element's array, with the index that is in eax.
void CallAccessor(CSignature* (*findAccessor)(CType*), CNode* element, const CTranslationContext& context)
{
    CNode* array = element->GetChild(0);
    context.m_pImage->EmitPushEax();
    array->Translate(context);
    context.m_pImage->EmitPushEax();
    context.m_pImage->EmitCall(findAccessor(array->GetType()));
}

// The variable or array element that an operator writes to, and may read first. Both accesses reach the same
// element: an index that cannot be evaluated twice is kept from the one to the other.
class CTarget {
public:
    CTarget(CNode* operation, const CTranslationContext& context)
        : m_Context(context), m_pNode(operation->GetChild(0))
    {
    }

    CType* GetType() const { return m_pNode->GetType(); }

    void Load()
    {
        if (!m_pNode->IsKind(CToken::eBrackets))
            return m_pNode->Translate(m_Context);

        LoadIndex();
        if (HasSideEffects(m_pNode->GetChild(1)))
            m_SavedIndex.emplace(m_Context);
        CallAccessor(FindGetAt, m_pNode, m_Context);
    }

    // Leaves the stored value in eax if anything uses it.
    void Store()
    {
        CModuleImage* image = m_Context.m_pImage;
        if (const CVariableNode* variable = NodeCast<CVariableNode>(m_pNode)) {
            variable->GetVariable()->SetAssigned();
            return image->EmitStoreNode(variable);
        }

        const bool keepValue = IsValueUsed(m_pNode->GetParent());
        if (keepValue)
            image->EmitPushEax();
        image->EmitPushEax();
        LoadIndex();
        CallAccessor(FindSetAt, m_pNode, m_Context);
        if (keepValue)
            image->EmitPopEax();
    }

private:
    void LoadIndex()
    {
        if (m_SavedIndex)
            m_Context.m_pImage->EmitLoadNode(m_SavedIndex->GetNode());
        else
            m_pNode->GetChild(1)->Translate(m_Context);
    }

    const CTranslationContext& m_Context;
    CNode* m_pNode = nullptr;
    std::optional<CTemporary> m_SavedIndex{};
};

void ReleaseOldObject(CTarget& target, CSignature* release, CModuleImage* image)
{
    if (!release)
        return;
    target.Load();
    image->EmitPushEax();
    image->EmitCall(release);
}

// Leaves the new object in eax with a reference taken, and the target's old one released.
void ExchangeObjects(CTarget& target, CNode* value, const CTranslationContext& context)
{
    CModuleImage* image = context.m_pImage;
    CSignature* release = FindRelease(target.GetType());
    if (value->GetType()->IsNull()) {
        ReleaseOldObject(target, release, image);
        return value->Translate(context);
    }

    value->Translate(context);
    CSignature* addRef = FindAddRef(value->GetType());
    if (!addRef && !release)
        return;

    // The new reference comes first, so that an object survives being assigned to itself.
    image->EmitPushEax();
    if (addRef) {
        image->EmitPushEax();
        image->EmitCall(addRef);
    }
    ReleaseOldObject(target, release, image);
    image->EmitPopEax();
}

} // namespace

void TranslateElement(CNode* element, const CTranslationContext& context)
{
    element->GetChild(1)->Translate(context);
    CallAccessor(FindGetAt, element, context);
}

void TranslateAssignment(CNode* assignment, const CTranslationContext& context)
{
    CTarget target(assignment, context);
    CNode* value = assignment->GetChild(1);
    if (target.GetType()->IsKind(CType::eTypeClass))
        ExchangeObjects(target, value, context);
    else
        value->Translate(context);
    target.Store();
}

void TranslateIncrement(CNode* increment, const CTranslationContext& context)
{
    CTarget target(increment, context);
    target.Load();
    context.m_pImage->EmitUnary(increment->GetKind());
    target.Store();
}

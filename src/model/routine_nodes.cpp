/*
 * Makes a script function's signature on first request and records a command's attributes. Each
 * attribute setter stores its value and sets a bit in m_nGiven, so a value equal to the default
 * still counts as given.
 */
#include "model/routine_nodes.h"

CSignature* CFunctionNode::GetSignature() const
{
    if (!m_pSignature)
        BuildSignature();
    return m_pSignature.Get();
}

void CFunctionNode::BuildSignature() const
{
    CType* returnType = GetType() ? GetType() : CType::GetPlain(CType::eTypeInt);
    m_pSignature = MakeRef<CSignature>(GetNameString(), returnType, *GetArguments());
    m_pSignature->SetScript(true);
}

CCommandNode* CCommandNode::SetDescription(std::string_view text)
{
    m_strDescription = text;
    m_nGiven |= eAttrDescription;
    return this;
}

CCommandNode* CCommandNode::SetButtonCaption(std::string_view text)
{
    m_strButtonCaption = text;
    m_nGiven |= eAttrButton;
    return this;
}

CCommandNode* CCommandNode::SetButtonEnum(CVariable* variable)
{
    m_pButtonEnum = variable;
    // Shares its bit with SetButtonCaption, so HasButton is true after either.
    m_nGiven |= eAttrButton;
    return this;
}

void CCommandNode::SetPriority(int32_t priority)
{
    m_nCommandPriority = priority;
    m_nGiven |= eAttrPriority;
}

void CCommandNode::SetItem(int32_t item)
{
    m_nItem = item;
    m_nGiven |= eAttrItem;
}

void CCommandNode::SetOption(EOption option, EAttribute attribute)
{
    // The masks number their bits differently: SetHidden sets 0x2 here and 0x10 in m_nGiven.
    m_nOptions |= option;
    m_nGiven |= attribute;
}

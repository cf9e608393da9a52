#include "model/class_node.h"

namespace {

template <class Handler>
bool Bind(CDynArray<CRefPtr<Handler>>& slots, int index, Handler* handler)
{
    if (slots[index])
        return false;
    slots[index] = handler;
    handler->SetIndex(index);
    return true;
}

} // namespace

CClassNode::CClassNode(std::string_view name, CType* classType)
    : CNode(CToken::eClass), m_strName(name), m_pClassType(classType)
{
    m_aEventHandlers.SetSize(classType->CountEvents());
    m_aCommands.SetSize(classType->CountCommands());
}

bool CClassNode::AddFunction(CFunctionNode* function)
{
    if (FindFunctionIndex(function) >= 0)
        return false;
    m_aFunctions.Add(function);
    return true;
}

int CClassNode::FindSignatureIndex(const CSignatureShape& shape, std::optional<uint32_t> key) const
{
    const auto isEqual = [&](int position) { return GetFunction(position)->GetSignature()->Matches(shape); };
    if (!key) {
        const auto getName = [&](int position) { return GetFunction(position)->GetNameView(); };
        return m_FunctionIndex.Find(shape.m_Name, GetFunctionCount(), getName, isEqual);
    }
    // A declared parameter is never null, so every listed function has a key.
    const auto getKey = [&](int position) {
        return GetFunction(position)->GetSignature()->GetKey().value_or(0);
    };
    return m_SignatureIndex.FindByKey(*key, GetFunctionCount(), getKey, isEqual);
}

int CClassNode::FindFunctionIndex(const CFunctionNode* function) const
{
    const CSignature* signature = function->GetSignature();
    return FindSignatureIndex(signature->GetShape(), signature->GetKey());
}

CSignature* CClassNode::FindFunction(const CSignatureShape& shape) const
{
    const int index = FindSignatureIndex(shape, shape.GetKey());
    return index < 0 ? nullptr : GetFunction(index)->GetSignature();
}

CSignature* CClassNode::FindFunctionByName(const CLookupName& name) const
{
    const int index = m_FunctionIndex.Find(name, GetFunctions(), [&](const CFunctionNode* listed) {
        return CompareStringsNoCase(listed->GetNameView(), name.GetView()) == 0;
    });
    return index < 0 ? nullptr : GetFunction(index)->GetSignature();
}

bool CClassNode::SetEventHandler(int index, CEventNode* handler)
{
    return Bind(m_aEventHandlers, index, handler);
}

bool CClassNode::SetCommand(int index, CCommandNode* command)
{
    return Bind(m_aCommands, index, command);
}

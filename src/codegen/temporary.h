#pragma once

#include "codegen/context.h"
#include "foundation/ref_ptr.h"
#include "model/operand_nodes.h"

// Saves eax in a hidden local of the routine, which nothing else uses for as long as this object lives.
class CTemporary {
public:
    explicit CTemporary(const CTranslationContext& context)
        : m_pNode(MakeRef<CVariableNode>(
              context.m_pRoutine->m_pBody->GetVariables()->AddTemp(nullptr, CType::eTypeInt)))
    {
        m_pNode->GetVariable()->Lock();
        context.m_pImage->EmitStoreNode(m_pNode.Get());
    }

    ~CTemporary() { m_pNode->GetVariable()->Unlock(); }
    CTemporary(const CTemporary&) = delete;
    CTemporary& operator=(const CTemporary&) = delete;

    const CVariableNode* GetNode() const { return m_pNode.Get(); }

private:
    CRefPtr<CVariableNode> m_pNode{};
};

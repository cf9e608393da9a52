#pragma once

#include "foundation/ref_ptr.h"
#include "model/label.h"
#include "model/node.h"
#include "model/variable.h"

// A pair of braces: the class body, the body of a routine or a block statement.
class CBlockNode : public CNode {
public:
    static bool StandsFor(CToken::EKind kind) { return kind == CToken::eBlockInstruction; }

    CBlockNode() : CNode(CToken::eBlockInstruction) {}

    // The block's scope: the members of the class body, else locals and temporaries. Never null.
    CVariableList* GetVariables() const { return GetOrMake(m_pVariables); }
    // Null while there is no list yet, and so no variable.
    const CVariableList* FindVariables() const { return m_pVariables.Get(); }

    // The list of the given pass, never null. The first request of a pass hands the labels out afresh.
    CLabelList* GetLabelList(ETranslationPass pass)
    {
        if (!m_pLabels)
            m_pLabels = MakeRef<CLabelList>(pass);
        else if (m_pLabels->GetPass() != pass)
            m_pLabels->StartPass(pass);
        return m_pLabels.Get();
    }

private:
    mutable CRefPtr<CVariableList> m_pVariables{};
    CRefPtr<CLabelList> m_pLabels{};
};

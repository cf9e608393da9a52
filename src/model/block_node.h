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

    // Never null. Each pass of the code generator starts with an empty list.
    CLabelList* GetLabelList() { return GetOrMake(m_pLabels); }
    void ResetLabelList() { m_pLabels = nullptr; }

private:
    mutable CRefPtr<CVariableList> m_pVariables{};
    CRefPtr<CLabelList> m_pLabels{};
};

#pragma once

#include "foundation/ref_object.h"
#include "model/ref_list.h"

#include <cstdint>

// A place in the generated code that jumps and calls go to. Its position is 0 until it is placed.
class CLabel : public CRefObject {
public:
    explicit CLabel(int id = 0) : m_nId(id) {}

    int GetId() const { return m_nId; }
    int32_t GetPosition() const { return m_nPosition; }
    void SetPosition(int32_t codeOffset) { m_nPosition = codeOffset; }

private:
    int32_t m_nPosition = 0;
    int m_nId = 0;
};

// The passes that translate a tree, in their order. The analysis pass writes nothing; the emit pass writes
// the code, and relies on what the analysis pass left in the tree.
enum ETranslationPass : uint8_t { eAnalysisPass, eEmitPass };

// The labels of one block's statements. Both passes ask for the same labels in the same order, so the emit
// pass takes those of the analysis pass again and makes only the ones that are missing.
class CLabelList : public CRefList<CLabel> {
public:
    explicit CLabelList(ETranslationPass pass) : m_nPass(pass) {}

    ETranslationPass GetPass() const { return m_nPass; }
    // Hands the labels out again from the first, unplaced.
    void StartPass(ETranslationPass pass)
    {
        m_nPass = pass;
        m_nHandedOut = 0;
    }

    // The label's id is its position in this list.
    CLabel* NewLabel()
    {
        if (m_nHandedOut == GetCount())
            return AppendNew(m_nHandedOut++);
        CLabel* label = GetAt(m_nHandedOut++);
        label->SetPosition(0);
        return label;
    }

private:
    ETranslationPass m_nPass = eAnalysisPass;
    int m_nHandedOut = 0;
};

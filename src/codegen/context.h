#pragma once

#include "machine/module_image.h"
#include "model/block_node.h"
#include "model/label.h"

#include <cstdint>

// The ticks that a state waits when it names no delay of its own.
constexpr int32_t kDefaultStateDelay = 20;

// What the statements of one routine share.
struct CRoutineContext {
    // Whether the routine is a state, whose result is its delay.
    bool IsState() const { return m_pBody->GetParent()->IsKind(CToken::eState); }

    CBlockNode* m_pBody = nullptr; // its scope holds the locals and the temporaries
    CLabel* m_pExit = nullptr;     // reached with the routine's result in eax
    CLabel* m_pOutOfBudget = nullptr;
    bool m_bHasLoop = false;
};

// Where a node stands, handed down the tree by the translation.
//
// The tree is translated twice. The analysis pass writes nothing, but finds out what a routine's prologue
// must know of its body: how many temporaries it needs, and which arguments it assigns to. So a translation
// must decide alike in both passes, and leave it to the image to write or not.
struct CTranslationContext {
    // The block keeps the label, and hands it out again in the emit pass.
    CLabel* NewLabel() const { return m_pBlock->GetLabelList(m_pImage->GetPass())->NewLabel(); }

    void PlaceLabel(CLabel* label) const { m_pImage->PlaceLabel(label); }

    CModuleImage* m_pImage = nullptr;
    CRoutineContext* m_pRoutine = nullptr;
    CBlockNode* m_pBlock = nullptr; // the innermost, as is the loop of the two labels
    CLabel* m_pBreak = nullptr;
    CLabel* m_pContinue = nullptr;
    bool m_bEvaluatesAsserts = false;
};

// Where a condition goes on. For one outcome it jumps to that outcome's label. For the other it either falls
// through or jumps, so that label must be placed right behind the condition.
struct CBranch {
    CLabel* GetTarget() const { return m_bJumpOnTrue ? m_pTrue : m_pFalse; }
    // Whether the jump is taken when the node, before any negation, holds.
    bool JumpsWhenNodeHolds() const { return m_bJumpOnTrue != m_bNegate; }

    CLabel* m_pTrue = nullptr;
    CLabel* m_pFalse = nullptr;
    bool m_bJumpOnTrue = false;
    bool m_bNegate = false; // the condition is the opposite of the node
};

#pragma once

#include "foundation/dyn_array.h"
#include "foundation/ref_object.h"
#include "foundation/ref_ptr.h"
#include "model/label.h"
#include "model/pointer_range.h"
#include "model/slot_array.h"
#include "model/token.h"
#include "model/type.h"

#include <initializer_list>
#include <optional>

class CModuleImage;
struct CBranch;
struct CTranslationContext;

// A node of the syntax tree. Operators and statements are plain nodes; a construct that carries more has a
// subclass, and a node of that construct's kind is always of that subclass (see NodeCast).
class CNode : public CRefObject {
public:
    // The type that a comparison or a logical operator on ints gets.
    enum ETypeMode { eTruthAsInt, eTruthAsBool };

    // As a position: the first empty slot, or a new one at the end.
    static constexpr int kFreeSlot = -1;

    explicit CNode(CToken::EKind kind, CType* type = nullptr);
    // Copes with a tree of any depth. A child that lives on is left without a parent.
    ~CNode() override;

    CToken::EKind GetKind() const { return m_nKind; }
    bool IsKind(CToken::EKind kind) const { return m_nKind == kind; }
    // Also resets the priority to the precedence of the new kind.
    void SetKind(CToken::EKind kind);
    void SetPriority(int priority) { m_nPriority = priority; }

    // An empty slot counts as a child, and reads as null like an index beyond the last.
    CNode* GetParent() const { return m_pParent; }
    int GetChildCount() const { return m_aChildren.GetSize(); }
    CNode* GetChild(int index) const { return index < GetChildCount() ? m_aChildren[index].Get() : nullptr; }
    CNode* GetLastChild() const { return m_aChildren.IsEmpty() ? nullptr : GetChild(GetChildCount() - 1); }
    CPointerRange<CNode> GetChildren() const { return {m_aChildren.GetData(), m_aChildren.GetSize()}; }

    // Shares the child, which replaces whatever the slot held. Slots are added as needed.
    void AddChild(CNode* child, int position = kFreeSlot);
    // Empties a slot that holds a child, the last one for a negative index. The slot stays.
    void DetachChild(int index);
    void RemoveLastChild();

    // Puts the first child in this node's place. This node is left without parent and children.
    void ReplaceByFirstChild();
    // Puts the node in this node's place, and this node below it at the position.
    void InsertAbove(CNode* node, int position = kFreeSlot);
    // One step of precedence climbing from this node, the last one read. An operator that binds tighter
    // goes below it; any other goes above the highest node that binds tighter than the operator.
    void InsertOperator(CNode* node, int position, CToken::EAssociativity associativity);

    // The nearest ancestor of one of the kinds; null when there is none, or when an ancestor of the kind
    // `stop` comes first.
    CNode* FindAncestor(std::initializer_list<CToken::EKind> kinds,
                        std::optional<CToken::EKind> stop = {}) const;
    // The nearest ancestor of the kind `nearest` or, when an ancestor of the kind `stop` comes first, the
    // outermost one below that of the kinds listed. Null when neither `nearest` nor `stop` is met.
    CNode* FindOutermostAncestor(CToken::EKind nearest, std::initializer_list<CToken::EKind> kinds,
                                 CToken::EKind stop) const;

    // The type of this expression, or null when its operands do not fit. A type is worked out once, in
    // the mode of the first call. This recurses, so the caller bounds the depth of the tree.
    CType* GetType(ETypeMode mode = eTruthAsBool) const;
    bool IsLValue() const;

    // Code generation, defined in codegen/. A checked tree is translated twice, by the analysis pass and then
    // by the emit pass, into one image. The analysis pass puts each node in normal form as it comes to it,
    // before it reads the node's children, so that both passes translate the normal form. So a translation
    // may look at the kind of a child that it has yet to translate, and at which nodes lie below it, but not
    // at how they are grouped.
    void Translate(CModuleImage* image, ETranslationPass pass);
    // The normal form of this node alone: a block drops what follows its first break or return, and a chain
    // of an associative operator leans left. The nodes below the block or the chain keep their shape.
    void NormalizeNode();

    // An expression leaves its value in eax; a condition leaves none, but jumps.
    void Translate(const CTranslationContext& context);
    void TranslateCondition(const CTranslationContext& context, const CBranch& branch);

private:
    using Translator = void(const CTranslationContext& context);
    Translator TranslateClass, TranslateCommand, TranslateEvent, TranslateState, TranslateFunction;
    Translator TranslateIf, TranslateWhile, TranslateFor, TranslateDo, TranslateBreak, TranslateContinue;
    Translator TranslateReturn, TranslateStateInstr, TranslateAssert, TranslateVerify, TranslateBlock;
    Translator TranslateLiteral, TranslateIdentifier, TranslateCall, TranslateUnary, TranslateBinary;
    Translator TranslateChildren;

    int FindFreeSlot();
    void SetSlot(int index, CNode* child);
    void ShrinkChildren(int count);
    bool YieldPlaceTo(CNode* node);

    CToken::EKind m_nKind = CToken::eInvalid;
    int m_nPriority = 0;
    // No slot below this index is empty, which keeps appending to a long block cheap.
    int m_nFilledSlots = 0;
    CNode* m_pParent = nullptr;
    CSlotArray<CNode> m_aChildren{};
    mutable CRefPtr<CType> m_pType{};
};

// The node as the subclass T; null when the node is null or of a kind that T does not stand for.
template <class T>
T* NodeCast(CNode* node)
{
    return node && T::StandsFor(node->GetKind()) ? static_cast<T*>(node) : nullptr;
}

template <class T>
const T* NodeCast(const CNode* node)
{
    return NodeCast<T>(const_cast<CNode*>(node));
}

#pragma once

#include "foundation/ref_ptr.h"
#include "foundation/str.h"
#include "model/node.h"
#include "model/signature.h"
#include "model/variable.h"

#include <cstdint>
#include <string_view>

// A state with a body, which is its first child.
class CStateNode : public CNode {
public:
    static bool StandsFor(CToken::EKind kind) { return kind == CToken::eState; }

    explicit CStateNode(int number) : CNode(CToken::eState), m_nNumber(number) {}

    int GetNumber() const { return m_nNumber; }

private:
    int m_nNumber = 0;
};

// A function, an event handler or a command: a name, arguments, and a body as the first child.
class CRoutineNode : public CNode {
public:
    static bool StandsFor(CToken::EKind kind)
    {
        return kind == CToken::eFunction || kind == CToken::eEvent || kind == CToken::eCommand;
    }

    const char* GetName() const { return m_strName.GetData(); }
    std::string_view GetNameView() const { return m_strName; }
    const CStr& GetNameString() const { return m_strName; }
    // Never null.
    CVariableList* GetArguments() const { return GetOrMake(m_pArguments); }
    // Null while there is no list yet, and so no argument.
    const CVariableList* FindArguments() const { return m_pArguments.Get(); }

protected:
    CRoutineNode(CToken::EKind kind, std::string_view name, CType* type = nullptr)
        : CNode(kind, type), m_strName(name)
    {
    }

private:
    CStr m_strName{};
    mutable CRefPtr<CVariableList> m_pArguments{};
};

// A function of the script. The node's type is the declared return type, where null stands for int.
class CFunctionNode : public CRoutineNode {
public:
    static bool StandsFor(CToken::EKind kind) { return kind == CToken::eFunction; }

    CFunctionNode(std::string_view name, CType* returnType)
        : CRoutineNode(CToken::eFunction, name, returnType)
    {
    }

    // Built by the first call, so the arguments must be complete by then.
    CSignature* GetSignature() const;

private:
    void BuildSignature() const;

    mutable CRefPtr<CSignature> m_pSignature{};
};

// A routine that the game calls by number: an event handler or a command.
class CHandlerNode : public CRoutineNode {
public:
    static bool StandsFor(CToken::EKind kind) { return kind == CToken::eEvent || kind == CToken::eCommand; }

    // -1 until the class node binds the handler.
    int GetIndex() const { return m_nIndex; }
    void SetIndex(int index) { m_nIndex = index; }

protected:
    CHandlerNode(CToken::EKind kind, std::string_view name) : CRoutineNode(kind, name) {}

private:
    int m_nIndex = -1;
};

// The handler of an event.
class CEventNode : public CHandlerNode {
public:
    static bool StandsFor(CToken::EKind kind) { return kind == CToken::eEvent; }

    explicit CEventNode(std::string_view name) : CHandlerNode(CToken::eEvent, name) {}
};

// The handler of a command, with the attributes of its button.
class CCommandNode : public CHandlerNode {
public:
    // Which attributes the source gave.
    enum EAttribute : int32_t {
        eAttrDescription = 0x1,
        eAttrButton = 0x2,
        eAttrPriority = 0x4,
        eAttrHotkey = 0x8,
        eAttrHidden = 0x10,
        eAttrItem = 0x20,
        eAttrAdvanced = 0x40,
    };

    // The game reads these bits from the command's metadata.
    enum EOption : int32_t { eOptionHotkey = 0x1, eOptionHidden = 0x2, eOptionAdvanced = 0x4 };

    static bool StandsFor(CToken::EKind kind) { return kind == CToken::eCommand; }

    explicit CCommandNode(std::string_view name) : CHandlerNode(CToken::eCommand, name) {}

    const char* GetDescription() const { return m_strDescription.GetData(); }
    const char* GetButtonCaption() const { return m_strButtonCaption.GetData(); }
    // The enumeration member whose items are the buttons, or null.
    CVariable* GetButtonEnum() const { return m_pButtonEnum.Get(); }
    // The button's priority, which has nothing to do with a node's priority as an operator.
    int32_t GetPriority() const { return m_nCommandPriority; }
    int32_t GetItem() const { return m_nItem; }
    int32_t GetOptions() const { return m_nOptions; }

    CCommandNode* SetDescription(std::string_view text);
    CCommandNode* SetButtonCaption(std::string_view text);
    CCommandNode* SetButtonEnum(CVariable* variable);
    void SetPriority(int32_t priority);
    void SetItem(int32_t item);
    void SetHotkey() { SetOption(eOptionHotkey, eAttrHotkey); }
    void SetHidden() { SetOption(eOptionHidden, eAttrHidden); }
    void SetAdvanced() { SetOption(eOptionAdvanced, eAttrAdvanced); }

    bool HasDescription() const { return IsGiven(eAttrDescription); }
    bool HasButton() const { return IsGiven(eAttrButton); }
    bool HasPriority() const { return IsGiven(eAttrPriority); }
    bool HasItem() const { return IsGiven(eAttrItem); }
    bool HasHotkey() const { return IsGiven(eAttrHotkey); }
    bool HasHidden() const { return IsGiven(eAttrHidden); }
    bool HasAdvanced() const { return IsGiven(eAttrAdvanced); }

private:
    bool IsGiven(EAttribute attribute) const { return (m_nGiven & attribute) != 0; }
    void SetOption(EOption option, EAttribute attribute);

    CRefPtr<CVariable> m_pButtonEnum{};
    CStr m_strDescription{};
    CStr m_strButtonCaption{};
    int32_t m_nItem = -1;
    int32_t m_nCommandPriority = 128;
    int32_t m_nOptions = 0;
    int32_t m_nGiven = 0;
};

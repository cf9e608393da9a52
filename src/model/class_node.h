#pragma once

#include "foundation/dyn_array.h"
#include "foundation/ref_ptr.h"
#include "foundation/str.h"
#include "model/name_index.h"
#include "model/node.h"
#include "model/pointer_range.h"
#include "model/routine_nodes.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The one class of a source file; its child is the class body. The routines hang in that body, and are
// listed here again so that they can be found by signature or by number.
class CClassNode : public CNode {
public:
    static bool StandsFor(CToken::EKind kind) { return kind == CToken::eClass; }

    CClassNode(std::string_view name, CType* classType);

    // The built-in class that the script is written for, and its name.
    CType* GetClassType() const { return m_pClassType.Get(); }
    const char* GetName() const { return m_strName.GetData(); }

    // Refuses a function whose signature equals that of a listed one.
    bool AddFunction(CFunctionNode* function);
    int GetFunctionCount() const { return m_aFunctions.GetSize(); }
    CFunctionNode* GetFunction(int index) const { return m_aFunctions[index].Get(); }
    CPointerRange<CFunctionNode> GetFunctions() const { return m_aFunctions; }

    // The position of the listed function with an equal signature, or -1.
    int FindFunctionIndex(const CFunctionNode* function) const;
    // These return the listed function's own signature, which carries its entry label, or null.
    CSignature* FindFunction(const CSignatureShape& shape) const;
    // Unlike every other name of the language, this one matches in any letter case.
    CSignature* FindFunctionByName(const CLookupName& name) const;

    // There is a slot for every event and every command of the class type and its bases. It is null until
    // a handler is bound to it, and refuses a second one.
    int GetEventHandlerCount() const { return m_aEventHandlers.GetSize(); }
    CEventNode* GetEventHandler(int index) const { return m_aEventHandlers[index].Get(); }
    bool SetEventHandler(int index, CEventNode* handler);
    int GetCommandCount() const { return m_aCommands.GetSize(); }
    CCommandNode* GetCommand(int index) const { return m_aCommands[index].Get(); }
    bool SetCommand(int index, CCommandNode* command);

private:
    int FindSignatureIndex(const CSignatureShape& shape, std::optional<uint32_t> key) const;

    CStr m_strName{};
    CDynArray<CRefPtr<CEventNode>> m_aEventHandlers{};
    CDynArray<CRefPtr<CCommandNode>> m_aCommands{};
    CDynArray<CRefPtr<CFunctionNode>> m_aFunctions{};
    CNameIndex m_FunctionIndex{};
    CNameIndex m_SignatureIndex{};
    CRefPtr<CType> m_pClassType{};
};

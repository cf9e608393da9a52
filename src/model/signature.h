#pragma once

#include "foundation/dyn_array.h"
#include "foundation/ref_object.h"
#include "foundation/ref_ptr.h"
#include "foundation/str.h"
#include "model/label.h"
#include "model/name_index.h"
#include "model/ref_list.h"
#include "model/type.h"
#include "model/type_list.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

// The address of each built-in function, indexed by native id. Only the game knows the addresses; in the
// compiler they are all null.
extern CDynArray<void*> g_NativeFunctions;

// What the lookups of a function compare: its name and parameter types, not its return type. A call that
// looks for its callee is one, and so is every signature. The name is hashed once for all the lists that
// a lookup searches.
struct CSignatureShape {
    CLookupName m_Name{""};
    CPointerRange<CType> m_ParamTypes{};

    // Equal shapes have equal keys, made of the name and the kinds of the parameter types. There is no key
    // when a parameter is null, which passes for any type.
    std::optional<uint32_t> GetKey() const;
};

// The name, types and calling rules of a function, method, event or command. In the types that the
// constructors take, the first is the return type and the others are the parameters.
class CSignature : public CRefObject {
public:
    static constexpr int32_t kNoNativeId = -1;

    CSignature() = default;

    // A function of the script, or a pattern to look one up by.
    CSignature(std::string_view name, TypeSpan types);
    CSignature(std::string_view name, std::initializer_list<CType*> types) : CSignature(name, TypeSpan(types))
    {
    }
    // A function of the script as it is declared, which shares the text of its name.
    CSignature(const CStr& name, CType* returnType, const CVariableList& arguments);

    // A built-in function or method. It takes the next native id, so the order of construction is what
    // the game links by.
    CSignature(void* native, bool isStatic, std::string_view name, TypeSpan types);
    CSignature(void* native, bool isStatic, bool isArrayOperation, const CStr& name, TypeSpan types);
    // One that is given its native id, and may be made at any time.
    CSignature(void* native, int32_t nativeId, bool isStatic, bool isArrayOperation, const CStr& name,
               TypeSpan types);

    const char* GetNameText() const { return m_strName.GetData(); }
    std::string_view GetNameView() const { return m_strName; }
    // The name with its hash, which the first call makes. A call looks its overload up by it.
    CLookupName GetLookupName() const;
    bool HasName(std::string_view name) const { return m_strName == name; }
    CType* GetReturnType() const { return m_pReturnType.Get(); }
    CPointerRange<CType> GetParamTypes() const { return {GetParamSlots(), m_nParamCount}; }

    int32_t GetNativeId() const { return m_nNativeId; }
    CSignature* RegisterNative(void* native);

    // A static built-in is called without the implicit object argument.
    bool IsStatic() const { return m_bStatic; }
    // An array operation receives the address of the variable that holds its array.
    bool IsArrayOperation() const { return m_bArrayOperation; }
    // Only a dot-callable signature may be called as object.name(...).
    bool IsDotCallable() const { return m_bDotCallable; }
    CSignature* SetDotCallable();

    // A function of the script is called through its entry label, which is null until it is translated.
    bool IsScript() const { return m_bScript; }
    CSignature* SetScript(bool isScript);
    CLabel* GetLabel() const { return m_pLabel.Get(); }
    void SetLabel(CLabel* label) { m_pLabel = label; }

    // These compare the name and the parameter types, but not the return type.
    CSignatureShape GetShape() const { return {GetNameView(), GetParamTypes()}; }
    bool Matches(const CSignatureShape& shape) const;
    bool IsEqual(const CSignature* other) const { return Matches(other->GetShape()); }
    bool MatchesDeclaration(std::string_view name, const CVariableList* arguments) const;
    // That of its shape, made by the first call: the name and the parameter types never change.
    std::optional<uint32_t> GetKey() const;

protected:
    CSignature(std::string_view name, TypeSpan types, int32_t nativeId);
    // The overloads of a family share the text of their name.
    CSignature(const CStr& name, TypeSpan types, int32_t nativeId);

private:
    // Most functions take few parameters, and the types of those stay in the signature.
    static constexpr int kInlineParams = 4;

    const CRefPtr<CType>* GetParamSlots() const
    {
        return m_nParamCount <= kInlineParams ? m_apInlineParamTypes : m_aParamTypes.GetData();
    }
    // Empty slots for `count` parameter types, made once.
    CRefPtr<CType>* MakeParamSlots(int count);

    CStr m_strName{};
    CRefPtr<CType> m_pReturnType{};
    int32_t m_nParamCount = 0;
    CRefPtr<CType> m_apInlineParamTypes[kInlineParams]{};
    CDynArray<CRefPtr<CType>> m_aParamTypes{};
    int32_t m_nNativeId = 0;
    bool m_bStatic = false;
    bool m_bArrayOperation = false;
    bool m_bDotCallable = false;
    bool m_bScript = false;
    CRefPtr<CLabel> m_pLabel{};
    mutable std::optional<uint32_t> m_nNameHash{};
    mutable std::optional<std::optional<uint32_t>> m_nKey{};
};

// Something that the game reports to a script. It shares the text of its name.
class CEventSignature : public CSignature {
public:
    CEventSignature(const CStr& name, TypeSpan types) : CSignature(name, types, kNoNativeId) {}
};

// An order that the game gives to a script. It shares the text of its name.
class CCommandSignature : public CSignature {
public:
    CCommandSignature(const CStr& name, TypeSpan types) : CSignature(name, types, kNoNativeId) {}
};

// The functions, the events or the commands of one class. Each lookup finds the earliest match.
class CSignatureList : public CRefList<CSignature> {
public:
    bool Add(CSignature* signature);

    CSignature* FindByName(const CLookupName& name) const;
    CSignature* FindEqual(const CSignatureShape& shape) const;
    // The position of the signature that a handler's header matches, or -1.
    int FindDeclarationIndex(std::string_view name, const CVariableList* arguments) const;

    bool IsEqual(const CSignatureList* other) const;

private:
    CNameIndex m_Index{};
};

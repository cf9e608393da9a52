#pragma once

#include "foundation/ref_object.h"
#include "foundation/ref_ptr.h"
#include "foundation/str.h"
#include "model/name_index.h"
#include "model/ref_list.h"
#include "model/type.h"

#include <cstdint>
#include <string_view>

class CTypeList;

// A named place for one value: a member, an argument, a local or a temporary of the code generator.
class CVariable : public CRefObject {
public:
    // What the variable's offset is counted from.
    enum EKind : int32_t {
        eVarStatic,   // the module's data block
        eVarObject,   // the game object
        eVarMember,   // the script object's instance data
        eVarArgument, // the arguments in the routine's frame
        eVarLocal,    // the locals in the routine's frame
    };

    // Shares the text of the name.
    CVariable(const CStr& name, CType* type, EKind kind) : m_nKind(kind), m_pType(type), m_strName(name) {}

    EKind GetKind() const { return m_nKind; }
    const char* GetNameText() const { return m_strName.GetData(); }
    std::string_view GetNameView() const { return m_strName; }
    bool HasName(std::string_view name) const { return m_strName == name; }
    CType* GetType() const { return m_pType.Get(); }
    bool IsTypeKind(CType::EKind kind) const { return m_pType->IsKind(kind); }
    bool HasType(const CType* type) const { return m_pType->IsSameType(type); }

    int32_t GetOffset() const { return m_nOffset; }
    void SetOffset(int32_t offset) { m_nOffset = offset; }

    int32_t GetFlags() const { return m_nFlags; }
    CVariable* SetFlag(int32_t flags);

    // A temporary is not handed out again while it is locked.
    void Lock() { ++m_nUseCount; }
    void Unlock() { --m_nUseCount; }
    int GetUseCount() const { return m_nUseCount; }

    // The analysis pass notes here that generated code writes to the variable.
    void SetAssigned() { m_bAssigned = true; }
    bool IsAssigned() const { return m_bAssigned; }

    // Whether the kind, the type and the offset are the same; IsEqual compares the name too.
    bool IsSameStorage(const CVariable* other) const;
    bool IsEqual(const CVariable* other) const;

private:
    EKind m_nKind = eVarLocal;
    CRefPtr<CType> m_pType{};
    int32_t m_nOffset = 0;
    CStr m_strName{};
    int m_nUseCount = 0;
    int32_t m_nFlags = 0;
    bool m_bAssigned = false;
};

// One scope or argument list. The order of its variables is their order in memory.
class CVariableList : public CRefList<CVariable> {
public:
    // Returns the variable's position.
    int Add(CVariable* variable) { return Append(variable); }

    // Returns null, and adds nothing, when this list already has the name.
    CVariable* AddVariable(std::string_view name, CType* type, CVariable::EKind kind);
    // Takes a name that the caller knows to be new in this list, without a lookup, and shares its text.
    CVariable* AppendVariable(const CStr& name, CType* type, CVariable::EKind kind)
    {
        return AppendNew(name, type, kind);
    }

    // The variable of that name or, for a null name, the first temporary that is not locked. Only when
    // there is none is a local of the given type added.
    CVariable* AddTemp(const char* name, CType::EKind typeKind);

    CVariable* FindVariable(const CLookupName& name) const;
    bool IsObjectAt(int index) const { return GetAt(index)->IsTypeKind(CType::eTypeClass); }
    int GetDataSize() const;

    // Lays the variables out one word each, starting at the given word. Returns their number.
    int AssignOffsets(int first);

    bool IsEqual(const CVariableList* other) const;
    bool MatchesTypes(const CTypeList* types) const;

private:
    CVariable* FindFreeTemp();

    CNameIndex m_Index{};
    // No variable before this position is a temporary.
    int m_nFirstTemp = 0;
};

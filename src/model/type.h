#pragma once

#include "foundation/dyn_array.h"
#include "foundation/ref_object.h"
#include "foundation/ref_ptr.h"
#include "foundation/str.h"
#include "model/name_index.h"
#include "model/pointer_range.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class CSignature;
class CSignatureList;
struct CSignatureShape;
class CVariable;
class CVariableList;

// One entry of an enumeration, which the game shows as a button.
struct CEnumItem {
    int32_t m_nItem = 0;
    CStr m_strCaption{};
    CStr m_strDescription{};
};

// A name for an integer, given by the built-in library or by a script's consts block.
struct CNamedConstant {
    CStr m_strName{};
    int32_t m_nValue = 0;
};

// Functions of one name that a class makes only when a lookup asks for that name or its functions are listed,
// since a script uses few of the library's thousands. Make adds them to the list in the order of their native
// ids.
class CDeferredFunctions : public CRefObject {
public:
    const CStr& GetName() const { return m_strName; }
    virtual void Make(CSignatureList& functions) const = 0;

protected:
    explicit CDeferredFunctions(const CStr& name) : m_strName(name) {}

private:
    CStr m_strName{};
};

// Any type of the language: a scalar, an enumeration, an array or a class with its members. Many objects
// stand for one type, so compare them with IsSameType and never by address.
class CType : public CRefObject {
public:
    enum EKind : int32_t {
        eTypeClass = 0,
        eTypeInt = 1,
        eTypeString = 2,
        eTypeVoid = 3,
        eTypeArray = 5,
        eTypeBool = 8,
    };

    enum EFlag : uint32_t { eFlagNull = 1 };

    // Every value is one machine word of the game.
    static constexpr int kValueSize = 4;

    explicit CType(EKind kind);
    CType(std::string_view name, EKind kind);
    // Makes an array type, whatever the kind says.
    CType(EKind kind, CType* elementType);
    ~CType() override;

    // One nameless type of each kind, for the many literals and results that need nothing but a kind. It is
    // shared, so it must not be changed.
    static CType* GetPlain(EKind kind);

    EKind GetKind() const { return m_nKind; }
    bool IsKind(EKind kind) const { return m_nKind == kind; }
    bool IsArray() const { return IsKind(eTypeArray); }
    bool IsEnum() const { return IsKind(eTypeInt) && !m_aEnumItems.IsEmpty(); }
    const char* GetName() const { return m_strName.GetData(); }
    bool HasName(std::string_view name) const { return m_strName == name; }
    int GetSize() const { return m_nSize; }
    CType* GetElementType() const { return m_pElementType.Get(); }

    // The literal null is an int that passes for every other type.
    bool IsNull() const { return IsKind(eTypeInt) && (m_nFlags & eFlagNull) != 0; }
    void SetNull() { m_nFlags |= eFlagNull; }

    CType* GetBase() const { return m_pBase.Get(); }
    CType* SetBase(CType* base);
    int32_t GetClassId() const { return m_nClassId; }
    void SetClassId(int32_t id) { m_nClassId = id; }

    // Classes of one name are the same type. Other types of one kind are the same when their element
    // types, or else their bases, members and functions, are.
    bool IsSameType(const CType* other) const;

    // These share the object, and accept a name that is already there.
    bool AddMember(CVariable* variable);
    bool AddFunction(CSignature* signature);
    bool AddEvent(CSignature* signature);
    bool AddCommand(CSignature* signature);

    // These take the object over and return this type, so that they chain.
    CType* AttachMember(CRefPtr<CVariable> variable);
    CType* AttachFunction(CRefPtr<CSignature> signature);
    CType* AttachMethod(CRefPtr<CSignature> signature);
    CType* AttachEvent(CRefPtr<CSignature> signature);
    CType* AttachCommand(CRefPtr<CSignature> signature);

    // The library's functions, in the order of their native ids, for a type that has no functions yet. Those
    // that are deferred must come in that order too, and each must make its functions in it; when they are
    // made, they join the others by native id.
    void AttachLibraryFunctions(CPointerRange<CSignature> inIdOrder);
    void DeferFunctions(CRefPtr<CDeferredFunctions> functions);
    // Make room for as many more, for a type that is given a known number at once. A type that gets no
    // functions must stay without a list, since it would differ from a type without one.
    void ReserveFunctions(int count);
    void ReserveConstants(int count) { m_aConstants.Reserve(m_aConstants.GetSize() + count); }

    // This type's own, without those of its bases.
    CPointerRange<CSignature> GetFunctions() const;
    CPointerRange<CSignature> GetEvents() const;
    CPointerRange<CSignature> GetCommands() const;
    std::span<const CNamedConstant> GetConstants() const
    {
        return {m_aConstants.begin(), m_aConstants.end()};
    }

    // Each lookup returns the first match in this type, else in the nearest base that has one.
    CVariable* FindMember(const CLookupName& name) const;
    CSignature* FindFunction(const CLookupName& name) const;
    CSignature* FindFunctionBySignature(const CSignatureShape& shape) const;
    CSignature* FindEvent(std::string_view name, const CVariableList* arguments) const;
    CSignature* FindCommand(std::string_view name, const CVariableList* arguments) const;
    bool FindConstant(const CLookupName& name, int32_t& value) const;

    // The game calls handlers by number: a class numbers its own events, and its own commands, after
    // those of all its bases. A handler that matches nothing has the number -1.
    int CountEvents() const;
    int CountCommands() const;
    int FindEventIndex(std::string_view name, const CVariableList* arguments) const;
    int FindCommandIndex(std::string_view name, const CVariableList* arguments) const;

    // Refuses a name that this type already has; a constant of a base may be hidden.
    bool AddConstant(std::string_view name, int32_t value);
    // Takes a name that the caller knows to be new, without a lookup.
    void AppendConstant(std::string_view name, int32_t value);
    // Changes one of this type's own constants. An unknown name is no failure.
    bool SetConstant(std::string_view name, int32_t value);
    const char* GetLastConstantName() const;

    // The description may be null; the item is -1 when the source gives none.
    void AddEnumItem(std::string_view caption, const char* description, int32_t item);
    void SetLastEnumItemNumber(int32_t item);
    void SetLastEnumItemDescription(std::string_view text);
    int GetEnumItemCount() const { return m_aEnumItems.GetSize(); }
    const char* GetEnumItemCaption(int index) const { return m_aEnumItems[index].m_strCaption.GetData(); }
    const char* GetEnumItemDescription(int index) const
    {
        return m_aEnumItems[index].m_strDescription.GetData();
    }
    int32_t GetEnumItemNumber(int index) const { return m_aEnumItems[index].m_nItem; }

    // A class and its signatures keep each other alive. This drops the members, the enumeration items and
    // the base of this type and of all its bases, so that they can be freed.
    void ReleaseLinks();

private:
    // Which of the signature lists an operation works on.
    using SignatureList = CRefPtr<CSignatureList> CType::*;

    // An event or command that a handler matches, and its number.
    struct CDeclaration {
        CSignature* m_pSignature = nullptr;
        int m_nIndex = -1;
    };

    bool HasSameStructure(const CType* other) const;
    int CountSignatures(SignatureList list) const;
    CDeclaration FindDeclaration(SignatureList list, std::string_view name,
                                 const CVariableList* arguments) const;
    int FindOwnConstant(const CLookupName& name) const;
    // Without a name, all of them.
    void MakeDeferredFunctions(std::optional<std::string_view> name) const
    {
        if (!name ? m_nDeferredLengths != 0 : (m_nDeferredLengths >> name->size() % 64 & 1) != 0)
            MakeDeferredFunctionsNow(name);
    }
    void MakeDeferredFunctionsNow(std::optional<std::string_view> name) const;

    EKind m_nKind = eTypeClass;
    int32_t m_nSize = kValueSize;
    CStr m_strName{};
    CRefPtr<CVariableList> m_pMembers{};
    // Lookups, which are const, make the deferred functions. The functions made do not go into the list,
    // which is only ever appended to (its name index relies on that), but into a new one that takes its
    // place, merged by native id. Comparing signatures can make the functions of a type while a lookup
    // further out walks its list, so a list that has been replaced stays alive, as it was, among the retired
    // ones until the type lets go of its links.
    mutable CRefPtr<CSignatureList> m_pFunctions{};
    mutable CDynArray<CRefPtr<CDeferredFunctions>> m_aDeferredFunctions{};
    mutable std::vector<CRefPtr<CSignatureList>> m_aRetiredFunctions{};
    // Bit n is set while a deferred name has a length of n modulo 64, so that most lookups of a name, and all
    // once every family is made, learn from one test that nothing of that name is deferred.
    mutable uint64_t m_nDeferredLengths = 0;
    CRefPtr<CSignatureList> m_pEvents{};
    CRefPtr<CSignatureList> m_pCommands{};
    CRefPtr<CType> m_pBase{};
    CRefPtr<CType> m_pElementType{};
    int32_t m_nClassId = -1;
    uint32_t m_nFlags = 0;
    CDynArray<CEnumItem> m_aEnumItems{};
    CDynArray<CNamedConstant> m_aConstants{};
    CNameIndex m_ConstantIndex{};
};

/*
 * Builds a table of the built-in natives and class kinds, once, on the first lookup. It walks the
 * class list, and for each class its bases, turning signatures into plain records with their own
 * strings. Both public lookups read the same static catalog, which does not change after it is
 * built, so the references and pointers they give stay good until the program exits.
 */
#include "support/game/catalog.h"

#include "builtins/library.h"
#include "model/class_list.h"
#include "model/signature.h"

#include <map>
#include <string_view>

namespace {

EValueKind GetValueKind(const CType* type)
{
    // A missing type counts as void, which covers the element type of a class that is not an
    // array.
    switch (type ? type->GetKind() : CType::eTypeVoid) {
    case CType::eTypeVoid:
        return eValueVoid;
    case CType::eTypeString:
        return eValueText;
    case CType::eTypeClass:
        return eValueObject;
    case CType::eTypeArray:
        return eValueArray;
    default:
        return eValueInt;
    }
}

// Missions and campaigns, for one, are never released.
bool CountsReferences(const CType& type)
{
    // The search goes up through the bases, so an inherited $Release counts as well.
    for (const CType* owner = &type; owner; owner = owner->GetBase()) {
        for (const CSignature* function : owner->GetFunctions()) {
            if (std::string_view(function->GetNameText()) == "$Release")
                return true;
        }
    }
    return false;
}

// The argument list follows the stack. A non-static member with two integer parameters gives
// object, int, int; an array operation has an address in the object's place. For $Serialize and
// $Delete the parameters are addresses, whatever their declared type.
CNativeInfo DescribeNative(const CType& owner, const CSignature& signature)
{
    CNativeInfo native{.m_nId = signature.GetNativeId(),
                       .m_strName = signature.GetNameText(),
                       .m_Result = GetValueKind(signature.GetReturnType()),
                       .m_Element = GetValueKind(owner.GetElementType())};

    // The compiler's own calls never pass an object, whatever the signature's flag says.
    native.m_bHasObject = !signature.IsStatic() && !native.m_strName.starts_with('$');
    if (native.m_bHasObject)
        native.m_aArguments.push_back(signature.IsArrayOperation() ? eValueAddress : GetValueKind(&owner));
    native.m_bCountsReferences = native.m_strName == "$Serialize" && CountsReferences(owner);
    const bool takesAddress = native.m_strName.starts_with("$Serialize") || native.m_strName == "$Delete";
    for (const CType* parameter : signature.GetParamTypes())
        native.m_aArguments.push_back(takesAddress ? eValueAddress : GetValueKind(parameter));
    return native;
}

void AppendRoutines(std::vector<CRoutineInfo>& routines, CPointerRange<CSignature> signatures)
{
    for (const CSignature* signature : signatures)
        routines.push_back({signature->GetNameText(), signature->GetParamTypes().GetCount()});
}

class CCatalog {
public:
    CCatalog()
    {
        // A library that already exists belongs to someone else, so it is read but not freed.
        const bool borrowed = !g_ClassList.IsEmpty();
        if (!borrowed)
            CreateBuiltinClasses();
        // Every slot starts with the id -1, which marks it as not yet described.
        m_aNatives.resize(g_NativeFunctions.GetSize());
        for (const CRefPtr<CType>& type : g_ClassList) {
            CClassInfo kind;
            AddMembers(*type, kind);
            // Array types add their natives above but get no entry by class id.
            if (!type->IsArray())
                m_Classes[type->GetClassId()] = std::move(kind);
        }
        if (!borrowed)
            FreeBuiltinClasses();
    }

    std::vector<CNativeInfo> m_aNatives{};
    std::map<int, CClassInfo> m_Classes{};

private:
    void AddMembers(const CType& type, CClassInfo& kind)
    {
        // Bases go first, so inherited routines keep the lower indices: if the base has two
        // events, the first event of the derived class has index 2.
        if (type.GetBase())
            AddMembers(*type.GetBase(), kind);
        AppendRoutines(kind.m_aEvents, type.GetEvents());
        AppendRoutines(kind.m_aCommands, type.GetCommands());
        for (const CSignature* function : type.GetFunctions()) {
            // The first class to reach a native describes it. As bases come first, an inherited
            // function keeps the class that declares it as its owner.
            if (CNativeInfo& native = m_aNatives[function->GetNativeId()]; native.m_nId < 0)
                native = DescribeNative(type, *function);
        }
    }
};

const CCatalog& GetCatalog()
{
    static const CCatalog catalog;
    return catalog;
}

} // namespace

const std::vector<CNativeInfo>& GetNativeCatalog()
{
    return GetCatalog().m_aNatives;
}

const CClassInfo* FindClassInfo(int classId)
{
    const auto found = GetCatalog().m_Classes.find(classId);
    return found != GetCatalog().m_Classes.end() ? &found->second : nullptr;
}

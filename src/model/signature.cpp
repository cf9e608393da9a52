/*
 * Builds signatures and finds them by name and parameter types. Constructors that take a type list
 * end in one that splits it into return type and parameters; those for built-ins also enter the
 * address in g_NativeFunctions. Lookups by name or shape go through the list's name index with a
 * test that decides the match, while declarations are found by a plain scan.
 */
#include "model/signature.h"

#include "model/variable.h"

#include <algorithm>

CDynArray<void*> g_NativeFunctions;

CSignature::CSignature(std::string_view name, TypeSpan types) : CSignature(name, types, 0) {}

CSignature::CSignature(void* native, bool isStatic, std::string_view name, TypeSpan types)
    : CSignature(native, isStatic, false, CStr(name), types)
{
}

CSignature::CSignature(void* native, bool isStatic, bool isArrayOperation, const CStr& name, TypeSpan types)
    : CSignature(name, types, 0)
{
    m_bStatic = isStatic;
    m_bArrayOperation = isArrayOperation;
    // Replaces the provisional id 0 passed above with the position of the new table entry.
    RegisterNative(native);
}

CSignature::CSignature(void* native, int32_t nativeId, bool isStatic, bool isArrayOperation, const CStr& name,
                       TypeSpan types)
    : CSignature(name, types, nativeId)
{
    m_bStatic = isStatic;
    m_bArrayOperation = isArrayOperation;
    g_NativeFunctions.SetAtGrow(nativeId, native);
}

CSignature::CSignature(std::string_view name, TypeSpan types, int32_t nativeId)
    : CSignature(CStr(name), types, nativeId)
{
}

CSignature::CSignature(const CStr& name, TypeSpan types, int32_t nativeId)
    : m_strName(name), m_nNativeId(nativeId)
{
    types = TakeUntilNull(types);
    // Without types the return type stays null and the parameter count 0; front() below needs at
    // least one.
    if (types.empty())
        return;

    m_pReturnType = types.front();
    // Three types give one return type and two parameter slots; a single type copies nothing.
    std::copy(types.begin() + 1, types.end(), MakeParamSlots(static_cast<int>(types.size()) - 1));
}

CSignature::CSignature(const CStr& name, CType* returnType, const CVariableList& arguments)
    : m_strName(name), m_pReturnType(returnType)
{
    CRefPtr<CType>* slots = MakeParamSlots(arguments.GetCount());
    for (int i = 0; i < arguments.GetCount(); ++i)
        slots[i] = arguments.GetAt(i)->GetType();
}

CRefPtr<CType>* CSignature::MakeParamSlots(int count)
{
    // GetParamSlots picks the storage by this count, so both must use the same limit: 4 types stay
    // inline, 5 go to the array.
    m_nParamCount = count;
    if (count <= kInlineParams)
        return m_apInlineParamTypes;
    m_aParamTypes.SetSize(count);
    return m_aParamTypes.GetData();
}

CSignature* CSignature::RegisterNative(void* native)
{
    // Appends on every call, so a second call changes the id and leaves the earlier entry in the
    // table.
    m_nNativeId = g_NativeFunctions.Add(native);
    return this;
}

CSignature* CSignature::SetDotCallable()
{
    m_bDotCallable = true;
    return this;
}

CSignature* CSignature::SetScript(bool isScript)
{
    m_bScript = isScript;
    return this;
}

bool CSignature::Matches(const CSignatureShape& shape) const
{
    return HasName(shape.m_Name.GetView()) && GetParamTypes().Matches(shape.m_ParamTypes, &CType::IsSameType);
}

CLookupName CSignature::GetLookupName() const
{
    if (!m_nNameHash)
        m_nNameHash = CNameIndex::Hash(m_strName);
    return {m_strName, *m_nNameHash};
}

std::optional<uint32_t> CSignature::GetKey() const
{
    // The outer optional says whether the key was worked out, the inner whether there is one, so a
    // missing key is remembered too.
    if (!m_nKey)
        m_nKey = GetShape().GetKey();
    return *m_nKey;
}

bool CSignature::MatchesDeclaration(std::string_view name, const CVariableList* arguments) const
{
    // The list must not be null. It stands on the left because HasType is called on its variables.
    return HasName(name) && arguments->GetItems().Matches(GetParamTypes(), &CVariable::HasType);
}

std::optional<uint32_t> CSignatureShape::GetKey() const
{
    // IsSameType takes two types for one only if they are of one kind, and so are their elements.
    uint64_t key = m_Name.GetHash();
    for (const CType* type : m_ParamTypes) {
        // An array of int adds two kinds, the array's and then int's.
        for (const CType* part = type; part; part = part->IsArray() ? part->GetElementType() : nullptr) {
            if (part->IsNull())
                return std::nullopt;
            // Multiplying after each kind makes their order count. Different shapes can still
            // share a key, so equal keys alone prove no match.
            key = (key ^ part->GetKind()) * 0x9E3779B97F4A7C15;
        }
    }
    return static_cast<uint32_t>(key >> 32);
}

bool CSignatureList::Add(CSignature* signature)
{
    // Duplicates are accepted, so the result is always true.
    Append(signature);
    return true;
}

CSignature* CSignatureList::FindByName(const CLookupName& name) const
{
    return GetItems().GetFound(m_Index.Find(
        name, GetItems(), [&](const CSignature* entry) { return entry->HasName(name.GetView()); }));
}

CSignature* CSignatureList::FindEqual(const CSignatureShape& shape) const
{
    // A built-in family has 127 overloads of one name, and their counts of parameters part them sooner.
    const int count = shape.m_ParamTypes.GetCount();
    const auto isEqual = [&](const CSignature* entry) {
        return entry->GetParamTypes().GetCount() == count && entry->Matches(shape);
    };
    return GetItems().GetFound(m_Index.Find(shape.m_Name, GetItems(), isEqual));
}

int CSignatureList::FindDeclarationIndex(std::string_view name, const CVariableList* arguments) const
{
    return GetItems().FindIndex(
        [&](const CSignature* entry) { return entry->MatchesDeclaration(name, arguments); });
}

bool CSignatureList::IsEqual(const CSignatureList* other) const
{
    // Compares position by position, so the same signatures in another order are unequal.
    return GetItems().Matches(other->GetItems(), &CSignature::IsEqual);
}

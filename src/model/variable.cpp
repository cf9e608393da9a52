#include "model/variable.h"

#include "model/type_list.h"

#include <string>

namespace {

// No identifier of a script begins with this.
constexpr char kTempPrefix = '$';

bool IsTemp(const CVariable* variable)
{
    return variable->GetNameText()[0] == kTempPrefix;
}

} // namespace

CVariable* CVariable::SetFlag(int32_t flags)
{
    m_nFlags = flags;
    return this;
}

bool CVariable::IsSameStorage(const CVariable* other) const
{
    return m_nKind == other->m_nKind && HasType(other->GetType()) && m_nOffset == other->m_nOffset;
}

bool CVariable::IsEqual(const CVariable* other) const
{
    return IsSameStorage(other) && HasName(other->m_strName);
}

CVariable* CVariableList::AddVariable(std::string_view name, CType* type, CVariable::EKind kind)
{
    return FindVariable(name) ? nullptr : AppendNew(CStr(name), type, kind);
}

CVariable* CVariableList::AddTemp(const char* name, CType::EKind typeKind)
{
    if (CVariable* existing = name ? FindVariable(name) : FindFreeTemp())
        return existing;

    const std::string newName = name ? name : kTempPrefix + std::to_string(GetCount());
    return AppendNew(CStr(newName), CType::GetPlain(typeKind), CVariable::eVarLocal);
}

CVariable* CVariableList::FindFreeTemp()
{
    while (m_nFirstTemp < GetCount() && !IsTemp(GetAt(m_nFirstTemp)))
        ++m_nFirstTemp;
    for (int i = m_nFirstTemp; i < GetCount(); ++i) {
        if (IsTemp(GetAt(i)) && GetAt(i)->GetUseCount() == 0)
            return GetAt(i);
    }
    return nullptr;
}

CVariable* CVariableList::FindVariable(const CLookupName& name) const
{
    const auto hasName = [&](const CVariable* variable) { return variable->HasName(name.GetView()); };
    return GetItems().GetFound(m_Index.Find(name, GetItems(), hasName));
}

int CVariableList::GetDataSize() const
{
    int size = 0;
    for (const CVariable* variable : *this)
        size += variable->GetType()->GetSize();
    return size;
}

int CVariableList::AssignOffsets(int first)
{
    int word = first;
    for (CVariable* variable : *this)
        variable->SetOffset(CType::kValueSize * word++);
    return GetCount();
}

bool CVariableList::IsEqual(const CVariableList* other) const
{
    return GetItems().Matches(other->GetItems(), &CVariable::IsEqual);
}

bool CVariableList::MatchesTypes(const CTypeList* types) const
{
    return GetItems().Matches(types->GetItems(), &CVariable::HasType);
}

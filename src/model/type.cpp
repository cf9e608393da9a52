/*
 * Holds what a type is made of, compares types and looks up names in them. Members, functions,
 * events and commands sit in lists that are created on first use, so a missing list means an empty
 * one. Lookups try the type itself and then its chain of bases. Functions may be deferred: they
 * wait as CDeferredFunctions until a lookup or comparison needs them and are then merged into the
 * list. ReleaseLinks finally cuts the references between types.
 */
#include "model/type.h"

#include "model/signature.h"
#include "model/variable.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <utility>

namespace {

// Marks two types as being compared for as long as it lives.
class CComparison {
public:
    CComparison(const CType* left, const CType* right) : m_pLeft(left), m_pRight(right)
    {
        // m_pOuter has its value by now, as member initialisers run before this body. It holds the
        // previous innermost comparison, which the destructor puts back.
        s_pInnermost = this;
    }
    ~CComparison() { s_pInnermost = m_pOuter; }
    CComparison(const CComparison&) = delete;
    CComparison& operator=(const CComparison&) = delete;

    // Whether the same two types are already being compared further out.
    bool IsCircular() const
    {
        // Starts at the outer one, since this comparison would always match itself.
        for (const CComparison* outer = m_pOuter; outer; outer = outer->m_pOuter) {
            if (outer->m_pLeft == m_pLeft && outer->m_pRight == m_pRight)
                return true;
        }
        return false;
    }

private:
    // One chain for the whole program, so types must be compared on one thread at a time.
    static inline const CComparison* s_pInnermost = nullptr;

    const CComparison* m_pOuter = s_pInnermost;
    const CType* m_pLeft = nullptr;
    const CType* m_pRight = nullptr;
};

// Whether both are absent, or both are present and pass the test.
template <class T, class Test>
bool AreAlike(const CRefPtr<T>& left, const CRefPtr<T>& right, Test test)
{
    return left && right ? std::invoke(test, left.Get(), right.Get()) : !left && !right;
}

CPointerRange<CSignature> GetItemsOf(const CRefPtr<CSignatureList>& list)
{
    return list ? list->GetItems() : CPointerRange<CSignature>();
}

// Of several overloads that fit, a lookup must find the one with the highest native id, so a type lists its
// functions from the highest. The listed ones are in that order already, and the added ones come in the order
// of their ids, from the lowest.
void ListFromHighest(CPointerRange<CSignature> listed, CPointerRange<CSignature> added, CSignatureList& into)
{
    [[maybe_unused]] const auto isLower = [](const CSignature* left, const CSignature* right) {
        return left->GetNativeId() < right->GetNativeId();
    };
    assert(std::is_sorted(added.begin(), added.end(), isLower) &&
           "The added functions come from the lowest id");
    // Walks the added ones from the back, which is from the highest id. Listed 9, 4 and added 2, 6
    // give 9, 6, 4, 2.
    int next = added.GetCount();
    for (CSignature* function : listed) {
        // With equal ids the added function goes first, so a lookup finds it before the listed
        // one.
        for (; next > 0 && added[next - 1]->GetNativeId() >= function->GetNativeId(); --next)
            into.Add(added[next - 1]);
        into.Add(function);
    }
    for (; next > 0; --next)
        into.Add(added[next - 1]);
}

// The first result that is not null, asking the type and then each of its bases.
template <class Lookup>
auto FindInherited(const CType* type, Lookup lookup) -> decltype(lookup(type))
{
    // A type comes before its bases, so what it declares hides the same name further up.
    for (; type; type = type->GetBase()) {
        if (auto* found = lookup(type))
            return found;
    }
    return nullptr;
}

} // namespace

CType::CType(EKind kind) : m_nKind(kind) {}

CType::CType(std::string_view name, EKind kind) : m_nKind(kind), m_strName(name) {}

// The first argument is not read; it only selects this constructor.
CType::CType(EKind, CType* elementType) : m_nKind(eTypeArray), m_pElementType(elementType) {}

CType::~CType() = default;

CType* CType::GetPlain(EKind kind)
{
    // One shared type for each kind up to eTypeBool, made on first request. The array keeps the
    // reference, so callers may hold the plain pointer.
    static CRefPtr<CType> s_apTypes[eTypeBool + 1];
    if (!s_apTypes[kind])
        s_apTypes[kind] = MakeRef<CType>(kind);
    return s_apTypes[kind].Get();
}

CType* CType::SetBase(CType* base)
{
    m_pBase = base;
    return this;
}

bool CType::IsSameType(const CType* other) const
{
    // Comes before the test of kinds, because null fits every type. Sameness is therefore not
    // transitive: null matches both int and string, which do not match each other.
    if (IsNull() || other->IsNull())
        return true;
    if (m_nKind != other->m_nKind || m_nSize != other->m_nSize)
        return false;
    // An equal name settles it for classes. Different names do not: such classes are still
    // compared by structure below.
    if (IsKind(eTypeClass) && (this == other || HasName(other->m_strName)))
        return true;
    if (IsArray())
        return m_pElementType->IsSameType(other->GetElementType());
    return HasSameStructure(other);
}

bool CType::HasSameStructure(const CType* other) const
{
    // Functions that take their own class lead back to this very question. Two classes that are alike
    // only if they are assumed to be are different.
    const CComparison comparison(this, other);
    // If A and B each have a function that takes its own class, comparing those arguments asks
    // about A and B again. The inner question is answered with false here, which ends the
    // recursion.
    if (comparison.IsCircular() || !AreAlike(m_pBase, other->m_pBase, &CType::IsSameType) ||
        !AreAlike(m_pMembers, other->m_pMembers, &CVariableList::IsEqual))
        return false;
    // Done only after the cheaper tests have passed. Both lists must be complete, or a function
    // still deferred on one side would make equal types differ.
    MakeDeferredFunctions(std::nullopt);
    other->MakeDeferredFunctions(std::nullopt);
    return AreAlike(m_pFunctions, other->m_pFunctions, &CSignatureList::IsEqual);
}

bool CType::AddMember(CVariable* variable)
{
    GetOrMake(m_pMembers)->Add(variable);
    return true;
}

bool CType::AddFunction(CSignature* signature)
{
    return GetOrMake(m_pFunctions)->Add(signature);
}

bool CType::AddEvent(CSignature* signature)
{
    return GetOrMake(m_pEvents)->Add(signature);
}

bool CType::AddCommand(CSignature* signature)
{
    return GetOrMake(m_pCommands)->Add(signature);
}

// The Attach methods return the type, so that calls can be chained, and drop the result of the Add
// they use.
CType* CType::AttachMember(CRefPtr<CVariable> variable)
{
    AddMember(variable.Get());
    return this;
}

CType* CType::AttachFunction(CRefPtr<CSignature> signature)
{
    AddFunction(signature.Get());
    return this;
}

CType* CType::AttachMethod(CRefPtr<CSignature> signature)
{
    return AttachFunction(std::move(signature));
}

CType* CType::AttachEvent(CRefPtr<CSignature> signature)
{
    AddEvent(signature.Get());
    return this;
}

CType* CType::AttachCommand(CRefPtr<CSignature> signature)
{
    AddCommand(signature.Get());
    return this;
}

// Appends the run in reverse, behind what is listed: ids 3, 4, 5 become 5, 4, 3. The order from
// the highest holds only if the functions already listed have higher ids.
void CType::AttachLibraryFunctions(CPointerRange<CSignature> inIdOrder)
{
    if (inIdOrder.GetCount() > 0)
        ListFromHighest({}, inIdOrder, *GetOrMake(m_pFunctions));
}

void CType::DeferFunctions(CRefPtr<CDeferredFunctions> functions)
{
    // Sets one bit for the length of the name: lengths 5 and 69 both set bit 5. A clear bit proves
    // that no deferred name has that length; a set bit proves nothing.
    m_nDeferredLengths |= uint64_t{1} << functions->GetName().GetLength() % 64;
    m_aDeferredFunctions.Add(std::move(functions));
}

void CType::ReserveFunctions(int count)
{
    // GetOrMake runs before the argument is evaluated, so m_pFunctions is no longer null when its
    // count is read.
    if (count > 0)
        GetOrMake(m_pFunctions)->Reserve(m_pFunctions->GetCount() + count);
}

// Makes the deferred functions of one name, or all of them without a name. It is const because the
// type means the same before and after.
void CType::MakeDeferredFunctionsNow(std::optional<std::string_view> name) const
{
    // The lookups of functions compare names exactly.
    const auto isDue = [&](const CRefPtr<CDeferredFunctions>& functions) {
        return !name || functions->GetName() == *name;
    };
    // Leaves the list as it is when nothing is due, so that no copy is made and none retired.
    if (std::ranges::none_of(m_aDeferredFunctions, isDue))
        return;

    CDynArray<CRefPtr<CDeferredFunctions>> due;
    m_nDeferredLengths = 0;
    // Backwards, so that RemoveAt does not shift entries still to be visited. The due ones are
    // gone before any Make runs, so a lookup from within it cannot make them twice.
    for (int i = m_aDeferredFunctions.GetSize() - 1; i >= 0; --i) {
        if (isDue(m_aDeferredFunctions[i])) {
            due.Add(m_aDeferredFunctions[i]);
            m_aDeferredFunctions.RemoveAt(i);
        } else {
            m_nDeferredLengths |= uint64_t{1} << m_aDeferredFunctions[i]->GetName().GetLength() % 64;
        }
    }

    // The list of the due ones runs backwards, and each makes its functions in the order of their ids.
    const auto made = MakeRef<CSignatureList>();
    for (int i = due.GetSize() - 1; i >= 0; --i)
        due[i]->Make(*made);
    const auto merged = MakeRef<CSignatureList>();
    ListFromHighest(GetItemsOf(m_pFunctions), made->GetItems(), *merged);
    // Ranges handed out by GetFunctions may still point into the old list, so it is kept until
    // ReleaseLinks.
    if (m_pFunctions)
        m_aRetiredFunctions.push_back(m_pFunctions);
    m_pFunctions = merged;
}

CPointerRange<CSignature> CType::GetFunctions() const
{
    MakeDeferredFunctions(std::nullopt);
    return GetItemsOf(m_pFunctions);
}

CPointerRange<CSignature> CType::GetEvents() const
{
    return GetItemsOf(m_pEvents);
}

CPointerRange<CSignature> CType::GetCommands() const
{
    return GetItemsOf(m_pCommands);
}

CVariable* CType::FindMember(const CLookupName& name) const
{
    return FindInherited(this, [&](const CType* type) {
        return type->m_pMembers ? type->m_pMembers->FindVariable(name) : nullptr;
    });
}

CSignature* CType::FindFunction(const CLookupName& name) const
{
    return FindInherited(this, [&](const CType* type) {
        // Makes only the functions of this name, and only in the types that the walk reaches.
        // Bases behind the first hit stay deferred.
        type->MakeDeferredFunctions(name.GetView());
        return type->m_pFunctions ? type->m_pFunctions->FindByName(name) : nullptr;
    });
}

// Goes by the whole shape, so an overload with other arguments does not hide a fitting one in a
// base.
CSignature* CType::FindFunctionBySignature(const CSignatureShape& shape) const
{
    return FindInherited(this, [&](const CType* type) {
        type->MakeDeferredFunctions(shape.m_Name.GetView());
        return type->m_pFunctions ? type->m_pFunctions->FindEqual(shape) : nullptr;
    });
}

CSignature* CType::FindEvent(std::string_view name, const CVariableList* arguments) const
{
    return FindDeclaration(&CType::m_pEvents, name, arguments).m_pSignature;
}

CSignature* CType::FindCommand(std::string_view name, const CVariableList* arguments) const
{
    return FindDeclaration(&CType::m_pCommands, name, arguments).m_pSignature;
}

int CType::CountEvents() const
{
    return CountSignatures(&CType::m_pEvents);
}

int CType::CountCommands() const
{
    return CountSignatures(&CType::m_pCommands);
}

int CType::FindEventIndex(std::string_view name, const CVariableList* arguments) const
{
    return FindDeclaration(&CType::m_pEvents, name, arguments).m_nIndex;
}

int CType::FindCommandIndex(std::string_view name, const CVariableList* arguments) const
{
    return FindDeclaration(&CType::m_pCommands, name, arguments).m_nIndex;
}

// Counts those of the bases too, as FindDeclaration numbers them first.
int CType::CountSignatures(SignatureList list) const
{
    return GetItemsOf(this->*list).GetCount() + (m_pBase ? m_pBase->CountSignatures(list) : 0);
}

CType::CDeclaration CType::FindDeclaration(SignatureList list, std::string_view name,
                                           const CVariableList* arguments) const
{
    const CSignatureList* own = (this->*list).Get();
    const int position = own ? own->FindDeclarationIndex(name, arguments) : -1;
    if (position < 0)
        return m_pBase ? m_pBase->FindDeclaration(list, name, arguments) : CDeclaration();

    // With 3 events in the bases, the own event at position 1 gets index 4. Indexes of a base thus
    // stay valid in the types derived from it.
    const int inherited = m_pBase ? m_pBase->CountSignatures(list) : 0;
    return {own->GetAt(position), inherited + position};
}

int CType::FindOwnConstant(const CLookupName& name) const
{
    return m_ConstantIndex.Find(name, m_aConstants);
}

bool CType::FindConstant(const CLookupName& name, int32_t& value) const
{
    const int index = FindOwnConstant(name);
    // The value is left untouched when no type in the chain has the constant.
    if (index < 0)
        return m_pBase && m_pBase->FindConstant(name, value);
    value = m_aConstants[index].m_nValue;
    return true;
}

bool CType::AddConstant(std::string_view name, int32_t value)
{
    // Looks at this type only, so a constant may hide one of the same name in a base.
    if (FindOwnConstant(name) >= 0)
        return false;
    AppendConstant(name, value);
    return true;
}

// Skips the search for duplicates, so the caller must know that the name is new.
void CType::AppendConstant(std::string_view name, int32_t value)
{
    m_aConstants.Add({CStr(name), value});
}

bool CType::SetConstant(std::string_view name, int32_t value)
{
    if (const int index = FindOwnConstant(name); index >= 0)
        m_aConstants[index].m_nValue = value;
    return true;
}

const char* CType::GetLastConstantName() const
{
    return GetConstants().back().m_strName.GetData();
}

void CType::AddEnumItem(std::string_view caption, const char* description, int32_t item)
{
    m_aEnumItems.Add({item, CStr(caption), description});
}

// Like the method below, needs an item to have been added, as it changes the last one.
void CType::SetLastEnumItemNumber(int32_t item)
{
    m_aEnumItems[GetEnumItemCount() - 1].m_nItem = item;
}

void CType::SetLastEnumItemDescription(std::string_view text)
{
    m_aEnumItems[GetEnumItemCount() - 1].m_strDescription = text;
}

// Types can refer to each other in circles, as a class whose function takes that class, and
// counted references alone would never free them. The bases are released too, even if other types
// share them.
void CType::ReleaseLinks()
{
    // The caller may have reached this type through a reference that is dropped here.
    const CRefPtr<CType> self(this);

    m_pMembers = nullptr;
    m_pFunctions = nullptr;
    m_aDeferredFunctions.RemoveAll();
    m_aRetiredFunctions.clear();
    m_nDeferredLengths = 0;
    m_pEvents = nullptr;
    m_pCommands = nullptr;
    if (m_pBase)
        m_pBase->ReleaseLinks();
    m_pBase = nullptr;
    m_aEnumItems.RemoveAll();
}

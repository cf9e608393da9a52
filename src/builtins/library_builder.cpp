#include "builtins/library_builder.h"

#include "foundation/dyn_array.h"
#include "model/signature.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

namespace Builtins {
namespace {

// Visits each name that a row stands for, with its position in the run.
template <class Visit>
void ForEachName(const CRowName& name, Visit visit)
{
    if (!name.IsRun()) {
        visit(name.GetStem(), 0);
        return;
    }

    char text[CRowName::kCapacity + sizeof "127"];
    char* const stemEnd = text + name.GetStem().copy(text, CRowName::kCapacity);
    for (int i = 0; i < name.GetCount(); ++i) {
        const char* end = std::to_chars(stemEnd, std::end(text), name.GetNumber(i)).ptr;
        visit(std::string_view(text, end), i);
    }
}

CRefPtr<CSignature> MakeFunction(const CMemberRow& row, const CStr& name, TypeSpan types, int32_t nativeId)
{
    auto function =
        MakeRef<CSignature>(nullptr, nativeId, row.Has(Static), row.Has(ArrayOperation), name, types);
    if (row.Has(Method))
        function->SetDotCallable();
    return function;
}

// Visits each list of types that a tail stands for, after the result and parameters in `head`. The longest
// tails come first, and those of one length count up in binary, with string as 0 and int as 1.
template <class Visit>
void ForEachTail(TypeSpan head, CType* intType, CType* stringType, Visit visit)
{
    CType* types[1 + kMaxParams + kMaxTailLength] = {};
    CType** const tail = std::copy(head.begin(), head.end(), types);
    for (int length = kMaxTailLength; length > 0; --length) {
        for (int bits = 0; bits < 1 << length; ++bits) {
            for (int i = 0; i < length; ++i)
                tail[length - 1 - i] = bits & 1 << i ? intType : stringType;
            visit(TypeSpan(types, tail + length));
        }
    }
}

// The overloads of one name that a row with a tail stands for. A script seldom calls more than a few of the
// families, so each is made when a lookup first asks for its name.
class CFamily final : public CDeferredFunctions {
public:
    CFamily(const CMemberRow& row, const CStr& name, int32_t firstId, TypeSpan head, CType* intType,
            CType* stringType)
        : CDeferredFunctions(name), m_Row(row), m_nFirstId(firstId), m_pIntType(intType),
          m_pStringType(stringType)
    {
        for (CType* type : head)
            m_aHead.Add(type);
    }

    void Make(CSignatureList& functions) const override
    {
        CType* head[1 + kMaxParams] = {};
        std::ranges::transform(m_aHead, head, &CRefPtr<CType>::Get);
        int32_t id = m_nFirstId;
        ForEachTail(
            TypeSpan(head, m_aHead.GetSize()), m_pIntType.Get(), m_pStringType.Get(),
            [&](TypeSpan types) { functions.Add(MakeFunction(m_Row, GetName(), types, id++).Get()); });
    }

private:
    CMemberRow m_Row{};
    int32_t m_nFirstId = 0;
    CDynArray<CRefPtr<CType>> m_aHead{};
    CRefPtr<CType> m_pIntType{};
    CRefPtr<CType> m_pStringType{};
};

} // namespace

CLibraryBuilder::CLibraryBuilder()
{
    m_apTypes[Int] = MakeRef<CType>(CType::eTypeInt);
    m_apTypes[String] = MakeRef<CType>(CType::eTypeString);
    m_apTypes[Void] = MakeRef<CType>(CType::eTypeVoid);

    for (const CClassRow& row : kClasses) {
        CRefPtr<CType>& type = m_apTypes[row.m_nClass];
        if (row.m_nElement == None)
            type = MakeRef<CType>(row.m_strName, CType::eTypeClass);
        else
            type = MakeRef<CType>(CType::eTypeArray, GetType(row.m_nElement));
        type->SetBase(GetType(row.m_nBase))->SetClassId(row.m_nClassId);
    }
}

// The result and the parameters that the row names, before any tail.
TypeSpan CLibraryBuilder::GetHead(const CMemberRow& row, std::span<CType*, 1 + kMaxParams> types) const
{
    types[0] = GetType(row.m_nResult);
    const int count = row.CountParams();
    for (int i = 0; i < count; ++i)
        types[1 + i] = GetType(row.m_aParams[i]);
    return types.first(1 + count);
}

// Visits each list of result and parameter types that a row stands for.
template <class Visit>
void CLibraryBuilder::ForEachOverload(const CMemberRow& row, Visit visit) const
{
    CType* types[1 + kMaxParams] = {};
    const TypeSpan head = GetHead(row, types);
    if (row.HasTail())
        ForEachTail(head, GetType(Int), GetType(String), visit);
    else
        visit(head);
}

// Visits the row, the name and the types of each member, in the order of their numbers.
template <class Visit>
void CLibraryBuilder::ForEachMember(std::span<const CMemberRow> rows, Visit visit) const
{
    for (const CMemberRow& row : rows) {
        ForEachName(row.m_Name, [&](std::string_view name, int) {
            const CStr text(name);
            ForEachOverload(row, [&](TypeSpan types) { visit(row, text, types); });
        });
    }
}

void CLibraryBuilder::AddMembers(const CClassTables& tables, const CMemberCounts& counts)
{
    CType* const type = GetType(tables.m_nClass);
    m_apTypes[Self] = type;
    m_apTypes[Element] = type->GetElementType();

    AddFunctions(tables, counts.m_nFunctions);
    ForEachMember(tables.m_Events, [&](const CMemberRow&, const CStr& name, TypeSpan types) {
        type->AttachEvent(MakeRef<CEventSignature>(name, types));
    });
    ForEachMember(tables.m_Commands, [&](const CMemberRow&, const CStr& name, TypeSpan types) {
        type->AttachCommand(MakeRef<CCommandSignature>(name, types));
    });
    type->ReserveConstants(counts.m_nConstants);
    for (std::span<const CConstantRow> group : tables.m_Constants)
        AddConstants(group);
}

void CLibraryBuilder::AddFunctions(const CClassTables& tables, int count)
{
    CDynArray<CRefPtr<CSignature>> functions;
    functions.Reserve(count);
    GetType(Self)->ReserveFunctions(count);
    CType* types[1 + kMaxParams] = {};
    for (const CMemberBlock& block : tables.m_Functions) {
        m_apTypes[Target] = GetType(block.m_nTarget);
        for (const CMemberRow& row : block.m_Rows) {
            const TypeSpan head = GetHead(row, types);
            if (row.HasTail()) {
                DeferFamilies(row, head);
                continue;
            }
            // Without a tail, each name has one overload.
            ForEachName(row.m_Name, [&](std::string_view name, int) {
                functions.Add(MakeFunction(row, CStr(name), head, m_nNextNativeId++));
            });
        }
    }

    GetType(Self)->AttachLibraryFunctions(functions);
}

void CLibraryBuilder::DeferFamilies(const CMemberRow& row, TypeSpan head)
{
    ForEachName(row.m_Name, [&](std::string_view name, int) {
        GetType(Self)->DeferFunctions(
            MakeRef<CFamily>(row, CStr(name), m_nNextNativeId, head, GetType(Int), GetType(String)));
        m_nNextNativeId += kTailCount;
    });
}

void CLibraryBuilder::AddConstants(std::span<const CConstantRow> rows)
{
    for (const CConstantRow& row : rows) {
        ForEachName(row.m_Name, [&](std::string_view name, int position) {
            GetType(Self)->AppendConstant(name, row.m_nValue + position);
        });
    }
}

} // namespace Builtins

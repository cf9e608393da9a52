#include "builtins/library_builder.h"

#include "foundation/dyn_array.h"
#include "model/signature.h"

#include <charconv>
#include <iterator>
#include <string_view>
#include <utility>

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

CRefPtr<CSignature> MakeFunction(const CMemberRow& row, const CStr& name, TypeSpan types)
{
    auto function = MakeRef<CSignature>(nullptr, row.Has(Static), row.Has(ArrayOperation), name, types);
    if (row.Has(Method))
        function->SetDotCallable();
    return function;
}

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

// Visits each list of result and parameter types that a row stands for. The longest tails come first, and
// those of one length count up in binary, with string as 0 and int as 1.
template <class Visit>
void CLibraryBuilder::ForEachOverload(const CMemberRow& row, Visit visit) const
{
    CType* types[1 + kMaxParams + kMaxTailLength] = {GetType(row.m_nResult)};
    CType** tail = types + 1;
    for (EType param : row.m_aParams) {
        if (param == None || param == Tail)
            break;
        *tail++ = GetType(param);
    }

    if (!row.HasTail()) {
        visit(TypeSpan(types, tail));
        return;
    }
    for (int length = kMaxTailLength; length > 0; --length) {
        for (int bits = 0; bits < 1 << length; ++bits) {
            for (int i = 0; i < length; ++i)
                tail[length - 1 - i] = GetType(bits & 1 << i ? Int : String);
            visit(TypeSpan(types, tail + length));
        }
    }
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

void CLibraryBuilder::AddMembers(const CClassTables& tables)
{
    CType* const type = GetType(tables.m_nClass);
    m_apTypes[Self] = type;
    m_apTypes[Element] = type->GetElementType();

    AddFunctions(tables);
    ForEachMember(tables.m_Events, [&](const CMemberRow&, const CStr& name, TypeSpan types) {
        type->AttachEvent(MakeRef<CEventSignature>(name, types));
    });
    ForEachMember(tables.m_Commands, [&](const CMemberRow&, const CStr& name, TypeSpan types) {
        type->AttachCommand(MakeRef<CCommandSignature>(name, types));
    });
    for (std::span<const CConstantRow> group : tables.m_Constants)
        AddConstants(group);
}

void CLibraryBuilder::AddFunctions(const CClassTables& tables)
{
    CDynArray<CRefPtr<CSignature>> functions;
    for (const CMemberBlock& block : tables.m_Functions) {
        m_apTypes[Target] = GetType(block.m_nTarget);
        ForEachMember(block.m_Rows, [&](const CMemberRow& row, const CStr& name, TypeSpan types) {
            functions.Add(MakeFunction(row, name, types));
        });
    }

    // Of several overloads that fit, a lookup must find the one with the highest native id.
    for (int i = functions.GetSize() - 1; i >= 0; --i)
        GetType(Self)->AttachFunction(std::move(functions[i]));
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

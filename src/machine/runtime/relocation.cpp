#include "machine/module_image.h"

#include <algorithm>

namespace {

// Generated code knows only 32-bit addresses. On a wider host, where it never runs, the low half stands in.
uint32_t ToAddress(const void* pointer)
{
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pointer));
}

void RelocateUnlessEmpty(ScriptHandlerFn& entry, const void* codeBase)
{
    if (entry != 0)
        entry += ToAddress(codeBase);
}

} // namespace

bool CModuleImage::Relocate(ImportTable imports)
{
    if (LinkImports(imports) < 0)
        return false;
    RelocateDataRefs();
    RelocateFunctions();
    RelocateHandlers();
    RelocateStates();
    return true;
}

bool CModuleImage::CanLinkImports(ImportTable imports) const
{
    return std::ranges::all_of(m_ImportFixups, [&](const CImportFixup& fixup) {
        const auto nativeId = static_cast<size_t>(fixup.m_nNativeId);
        return nativeId < imports.size() && imports[nativeId];
    });
}

int CModuleImage::LinkImports(ImportTable imports)
{
    if (!CanLinkImports(imports))
        return -1;
    for (const auto& [offset, nativeId] : m_ImportFixups) {
        const uint32_t nextInstruction = ToAddress(GetCodeBase()) + offset + 4;
        SetCodeDword(offset, ToAddress(imports[nativeId]) - nextInstruction);
    }
    return m_ImportFixups.GetSize();
}

void CModuleImage::RelocateDataRefs()
{
    for (const int32_t offset : m_DataRelocations)
        SetCodeDword(offset, GetCodeDword(offset) + ToAddress(m_Data.GetData()));
}

int CModuleImage::RelocateFunctions()
{
    for (CFunctionEntry& entry : m_FunctionTable)
        RelocateUnlessEmpty(entry.m_nCode, GetCodeBase());
    return m_FunctionTable.GetSize();
}

int CModuleImage::RelocateHandlers()
{
    for (ScriptHandlerFn& entry : m_HandlerTable)
        RelocateUnlessEmpty(entry, GetCodeBase());
    return m_HandlerTable.GetSize();
}

int CModuleImage::RelocateStates()
{
    // Unlike other routines a state may begin at offset 0.
    for (ScriptStateFn& entry : m_StateTable)
        entry += ToAddress(GetCodeBase());
    return m_StateTable.GetSize();
}

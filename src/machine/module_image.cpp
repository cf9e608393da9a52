#include "machine/module_image.h"

#include "model/signature.h"

#include <algorithm>
#include <cassert>

CModuleImage::CModuleImage()
{
    m_Data.SetSize(0, kGrowBy);
    m_LabelFixups.SetSize(0, kGrowBy);
}

CModuleImage::~CModuleImage() = default;

void CModuleImage::StartPass(ETranslationPass pass, const CNode* tree)
{
    [[maybe_unused]] const bool inOrder =
        pass == eAnalysisPass ? !m_pAnalysedTree : tree == m_pAnalysedTree && !IsEmitPass();
    assert(inOrder && "The emit pass must follow the analysis pass of the same tree, once");
    if (pass == eAnalysisPass)
        m_pAnalysedTree = tree;
    SetPass(pass);
}

int CModuleImage::AddDataString(std::string_view text)
{
    if (!IsEmitPass())
        return -1;
    // New bytes are zero, so the terminator is there already.
    const int offset = m_Data.GetSize();
    m_Data.SetSize(offset + static_cast<int>(text.size()) + 1);
    std::copy(text.begin(), text.end(), &m_Data[offset]);
    return offset;
}

int CModuleImage::AddDataDword(int32_t value)
{
    if (!IsEmitPass())
        return -1;
    const int offset = m_Data.GetSize();
    for (int shift = 0; shift < 32; shift += 8)
        m_Data.Add(static_cast<uint8_t>(value >> shift));
    return offset;
}

int CModuleImage::AddDataRelocation(int codeOffset)
{
    return IsEmitPass() ? m_DataRelocations.Add(codeOffset) : -1;
}

int CModuleImage::AddImportFixup(int codeOffset, int nativeId)
{
    return IsEmitPass() ? m_ImportFixups.Add({codeOffset, nativeId}) : -1;
}

void CModuleImage::AddPendingCall(int labelFixup, CSignature* callee)
{
    if (IsEmitPass())
        m_PendingCalls.SetAtGrow(labelFixup, callee);
}

void CModuleImage::SetFunctionCount(int count)
{
    m_FunctionTable.SetSize(count);
}

void CModuleImage::SetFunctionEntry(int index, int codeOffset, int recordOffset)
{
    if (!IsEmitPass())
        return;
    m_FunctionTable[index].m_nCode = codeOffset;
    m_FunctionTable[index].m_nRecord = recordOffset;
}

void CModuleImage::SetHandlerCount(int count)
{
    m_HandlerTable.SetSize(count);
}

void CModuleImage::SetHandlerEntry(int index, int codeOffset)
{
    if (IsEmitPass())
        m_HandlerTable[index] = codeOffset;
}

void CModuleImage::SetStateEntry(int number, int codeOffset)
{
    if (IsEmitPass())
        m_StateTable.SetAtGrow(number, codeOffset);
}

CModuleImage& CModuleImage::CopyFrom(const CModuleImage& other)
{
    m_nInstanceSize = other.m_nInstanceSize;
    CopyArray(m_Data, other.m_Data);
    CopyArray(m_DataRelocations, other.m_DataRelocations);
    CopyArray(m_ImportFixups, other.m_ImportFixups);
    CopyArray(m_StateTable, other.m_StateTable);
    CopyArray(m_FunctionTable, other.m_FunctionTable);
    CopyArray(m_HandlerTable, other.m_HandlerTable);
    CopyArray(m_Code, other.m_Code);
    return *this;
}

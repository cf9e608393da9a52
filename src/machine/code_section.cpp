#include "machine/code_section.h"

CCodeSection::CCodeSection()
{
    m_Code.SetSize(0, kGrowBy);
    m_FixupOffsets.SetSize(0, kGrowBy);
}

void CCodeSection::PlaceLabel(CLabel* label) const
{
    if (IsEmitPass())
        label->SetPosition(GetCodeSize());
}

void CCodeSection::AddLabelFixup(int32_t offset, CLabel* label)
{
    if (IsEmitPass())
        m_LabelFixups.Add({offset, label});
}

int CCodeSection::ResolveLabelFixups()
{
    // The processor counts a displacement from the end of its instruction.
    for (const CLabelFixup& fixup : m_LabelFixups)
        SetCodeDword(fixup.m_nOffset, fixup.m_pLabel->GetPosition() - (fixup.m_nOffset + 4));
    return GetLabelFixupCount();
}

int32_t CCodeSection::GetCodeDword(int32_t offset) const
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= uint32_t{m_Code[offset + i]} << 8 * i;
    return static_cast<int32_t>(value);
}

void CCodeSection::SetCodeDword(int32_t offset, int32_t value)
{
    for (int i = 0; i < 4; ++i)
        m_Code[offset + i] = static_cast<uint8_t>(value >> 8 * i);
}

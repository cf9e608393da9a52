#include "foundation/diagnostics/cpu_info.h"

#include "foundation/text.h"

#include <cstring>

namespace {

constexpr uint32_t kBasicLeaves = 0;
constexpr uint32_t kExtendedLeaves = 0x80000000;

// Leaf 0 of a range gives the range's highest leaf, and leaf 1 its features.
uint32_t ReadFeatures(CCpuInfo::CpuidFn cpuid, uint32_t range, uint32_t highestLeaf)
{
    return highestLeaf > range ? cpuid(range + 1).m_nEdx : 0;
}

} // namespace

CCpuInfo::CCpuInfo(CpuidFn cpuid, ProbeFn probeSSE)
{
    Detect(cpuid);
    m_bHasSSE = IsVendor("GenuineIntel") && probeSSE();
}

const CCpuInfo& CCpuInfo::GetHost()
{
    static const CCpuInfo s_Host(Platform::ReadCpuid, Platform::ProbeSSE);
    return s_Host;
}

void CCpuInfo::Detect(CpuidFn cpuid)
{
    const Platform::CCpuidResult first = cpuid(kBasicLeaves);
    if (first.m_nEax == 0)
        return;
    m_nFeatures = ReadFeatures(cpuid, kBasicLeaves, first.m_nEax);
    m_nExtendedFeatures = ReadFeatures(cpuid, kExtendedLeaves, cpuid(kExtendedLeaves).m_nEax);

    const uint32_t vendor[] = {first.m_nEbx, first.m_nEdx, first.m_nEcx};
    if (m_nFeatures != 0)
        std::memcpy(m_aVendor, vendor, sizeof vendor);
}

bool CCpuInfo::IsVendor(const char* vendor) const
{
    return CompareStringsNoCase(m_aVendor, vendor) == 0;
}

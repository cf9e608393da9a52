#pragma once

#include "platform/processor.h"

#include <cstdint>

// What a processor offers.
class CCpuInfo {
public:
    using CpuidFn = Platform::CCpuidResult (*)(uint32_t leaf);
    using ProbeFn = bool (*)();

    CCpuInfo(CpuidFn cpuid, ProbeFn probeSSE);

    // The processor of this machine. It is asked at the first call and not at start-up, since that is
    // slow in a virtual machine and most runs never need to know.
    static const CCpuInfo& GetHost();

    // Empty for a processor that reports no features.
    const char* GetVendor() const { return m_aVendor; }

    // These are EDX of leaves 1 and 0x80000001.
    uint32_t GetFeatures() const { return m_nFeatures; }
    uint32_t GetExtendedFeatures() const { return m_nExtendedFeatures; }

    bool HasTSC() const { return m_nFeatures & kFeatureTSC; }
    bool HasCMOV() const { return m_nFeatures & kFeatureCMOV; }
    bool HasMMX() const { return m_nFeatures & kFeatureMMX; }

    // 3DNow! counts only on AMD's processors, and SSE only on Intel's.
    bool Has3DNow() const { return IsVendor("AuthenticAMD") && (m_nExtendedFeatures & kFeature3DNow); }
    bool HasSSE() const { return m_bHasSSE; }

private:
    static constexpr uint32_t kFeatureTSC = 1u << 4;
    static constexpr uint32_t kFeatureCMOV = 1u << 15;
    static constexpr uint32_t kFeatureMMX = 1u << 23;
    static constexpr uint32_t kFeature3DNow = 1u << 31;

    void Detect(CpuidFn cpuid);
    bool IsVendor(const char* vendor) const;

    char m_aVendor[13]{};
    uint32_t m_nFeatures = 0;
    uint32_t m_nExtendedFeatures = 0;
    bool m_bHasSSE = false;
};

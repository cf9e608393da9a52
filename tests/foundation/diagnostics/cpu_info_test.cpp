/*
 * Gives CCpuInfo invented CPUID answers and compares the vendor and features it reports, joined
 * into one string. Each case fills a CFakeProcessor, which Describe copies to where both callbacks
 * can read it.
 */
#include "foundation/diagnostics/cpu_info.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct CFakeProcessor {
    const char* m_pVendor = "";
    uint32_t m_nHighestLeaf = 1;
    uint32_t m_nFeatures = UINT32_MAX;
    uint32_t m_nHighestExtendedLeaf = 0x80000001;
    bool m_bSSE = true;
};

// The vendor, and the features by name.
std::string Describe(const CFakeProcessor& processor)
{
    // Static, so that the lambdas can read it without a capture.
    static CFakeProcessor s_Processor;
    s_Processor = processor;
    const auto cpuid = [](uint32_t leaf) -> Platform::CCpuidResult {
        uint32_t vendor[3]{};
        // Copies twelve bytes whatever the length, so a case must name a vendor of at least twelve
        // characters.
        std::memcpy(vendor, s_Processor.m_pVendor, sizeof vendor);
        // CPUID spreads the name over EBX, EDX and ECX in that order, hence the swapped last two.
        if (leaf == 0)
            return {s_Processor.m_nHighestLeaf, vendor[0], vendor[2], vendor[1]};
        return {s_Processor.m_nHighestExtendedLeaf, 0, 0, leaf == 1 ? s_Processor.m_nFeatures : 0x80000000};
    };
    const CCpuInfo info(cpuid, [] { return s_Processor.m_bSSE; });
    return std::string(info.GetVendor()) + (info.HasTSC() ? " tsc" : "") + (info.HasCMOV() ? " cmov" : "") +
           (info.HasMMX() ? " mmx" : "") + (info.Has3DNow() ? " 3dnow" : "") + (info.HasSSE() ? " sse" : "");
}

TEST(CpuInfo, ReadsTheFeaturesThatTheVendorCanHave)
{
    EXPECT_EQ(Describe({"GenuineIntel"}), "GenuineIntel tsc cmov mmx sse");
    EXPECT_EQ(Describe({"GENUINEINTEL", 1, 0x10}), "GENUINEINTEL tsc sse");
    EXPECT_EQ(Describe({"GenuineIntel", 1, 0x8000, 0, false}), "GenuineIntel cmov");
    // No sse here, although m_bSSE is true.
    EXPECT_EQ(Describe({"AuthenticAMD", 1, 0x800000}), "AuthenticAMD mmx 3dnow");
    // 3DNow is read from leaf 0x80000001, so a lower highest extended leaf hides it.
    EXPECT_EQ(Describe({"AuthenticAMD", 1, 0x800000, 0x80000000}), "AuthenticAMD mmx");
    EXPECT_EQ(Describe({"AuthenticAMD", 1, 0x800000, 2}), "AuthenticAMD mmx");
}

TEST(CpuInfo, AProcessorWithoutFeaturesHasNoVendor)
{
    EXPECT_EQ(Describe({"GenuineIntel", 0}), "");
    EXPECT_EQ(Describe({"AuthenticAMD", 1, 0}), "");
}

} // namespace

// The processor as its identification instruction describes it.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/Machine.h"

class GUtCpuIdInfo {
public:
    // The kinds of GetInfo() that have a name. 5 to 29 are feature flags, 30 to 57 cache figures.
    static constexpr int kVendorCode = 0;
    static constexpr int kTypeCode = 1;
    static constexpr int kHasCpuId = 4;

    enum Vendor { kOtherVendor, kAmd, kIntel, kCyrix, kCentaur };

    using Reader = std::optional<platform::CpuIdRegisters> (*)(uint32_t leaf);
    explicit GUtCpuIdInfo(Reader read = platform::ReadCpuId);

    // 0 for an unknown kind, and for every kind on a processor without the instruction.
    uint32_t GetInfo(int kind) const;
    const char* GetVendor() const { return m_acVendor; }
    const char* GetBrand() const { return m_acBrand; }

private:
    Vendor GetVendorCode() const;
    uint32_t GetTypeCode() const;
    uint32_t GetFeature(int kind) const;
    uint32_t GetCacheFigure(int kind) const;

    bool m_bPresent = false;
    uint32_t m_uSignature = 0;
    uint32_t m_uFeatures = 0;
    uint32_t m_uExtendedFeatures = 0;
    char m_acVendor[16] = {};
    char m_acBrand[49] = {};
    platform::CpuIdRegisters m_firstLevel;
    platform::CpuIdRegisters m_secondLevel;
};

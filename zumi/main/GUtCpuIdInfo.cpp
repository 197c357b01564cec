#include "zumi/main/GUtCpuIdInfo.h"

#include <cstring>

namespace {

constexpr uint32_t kExtendedLeaves = 0x80000000;
constexpr uint32_t kAmdFamily6 = 6;

uint32_t Bits(uint32_t word, int first, int count = 1) {
    return word >> first & ((1u << count) - 1);
}

struct TypeRule {
    GUtCpuIdInfo::Vendor vendor;
    uint32_t family, firstModel, lastModel, code;
};

using enum GUtCpuIdInfo::Vendor;
constexpr TypeRule kTypeRules[] = {{kAmd, 4, 0, 15, 1},   {kAmd, 5, 0, 3, 2},    {kAmd, 5, 4, 7, 3},
                                   {kAmd, 5, 8, 8, 4},    {kAmd, 5, 9, 15, 5},   {kAmd, 6, 0, 15, kAmdFamily6},
                                   {kIntel, 4, 0, 1, 7},  {kIntel, 4, 2, 2, 8},  {kIntel, 4, 3, 3, 9},
                                   {kIntel, 4, 4, 4, 10}, {kIntel, 4, 5, 5, 11}, {kIntel, 4, 7, 7, 12},
                                   {kIntel, 4, 8, 8, 13}, {kIntel, 5, 1, 3, 14}, {kIntel, 5, 4, 4, 15},
                                   {kIntel, 6, 1, 1, 16}, {kIntel, 6, 3, 3, 17}, {kIntel, 6, 5, 5, 17},
                                   {kIntel, 6, 6, 6, 18}, {kIntel, 6, 7, 7, 19}};

}  // namespace

GUtCpuIdInfo::GUtCpuIdInfo(Reader read) {
    const auto leaf = [read](uint32_t number) { return read(number).value_or(platform::CpuIdRegisters()); };
    const auto first = read(0);
    if (!first) return;
    m_bPresent = true;
    const uint32_t vendor[] = {first->b, first->d, first->c};
    std::memcpy(m_acVendor, vendor, sizeof vendor);

    m_uSignature = leaf(1).a;
    m_uFeatures = leaf(1).d;
    m_uExtendedFeatures = leaf(kExtendedLeaves + 1).d;
    const platform::CpuIdRegisters brand[] = {leaf(kExtendedLeaves + 2), leaf(kExtendedLeaves + 3),
                                              leaf(kExtendedLeaves + 4)};
    std::memcpy(m_acBrand, brand, sizeof brand);
    m_firstLevel = leaf(kExtendedLeaves + 5);
    m_secondLevel = leaf(kExtendedLeaves + 6);
}

uint32_t GUtCpuIdInfo::GetInfo(int kind) const {
    if (!m_bPresent) return 0;
    if (kind == kVendorCode) return GetVendorCode();
    if (kind == kTypeCode) return GetTypeCode();
    if (kind == kHasCpuId) return 1;
    if (kind >= 5 && kind <= 29) return GetFeature(kind);
    return kind >= 30 && kind <= 57 && GetVendorCode() == kAmd ? GetCacheFigure(kind) : 0;
}

GUtCpuIdInfo::Vendor GUtCpuIdInfo::GetVendorCode() const {
    static constexpr const char* kNames[] = {"AuthenticAMD", "GenuineIntel", "CyrixInstead", "CentaurHauls"};
    for (int i = 0; i < 4; ++i) {
        if (std::strcmp(m_acVendor, kNames[i]) == 0) return static_cast<Vendor>(kAmd + i);
    }
    return kOtherVendor;
}

uint32_t GUtCpuIdInfo::GetTypeCode() const {
    const uint32_t family = Bits(m_uSignature, 8, 4), model = Bits(m_uSignature, 4, 4);
    for (const TypeRule& rule : kTypeRules) {
        const bool hasModel = model >= rule.firstModel && model <= rule.lastModel;
        if (rule.vendor == GetVendorCode() && rule.family == family && hasModel) return rule.code;
    }
    return 0;
}

uint32_t GUtCpuIdInfo::GetFeature(int kind) const {
    if (kind <= 14) return Bits(m_uFeatures, kind - 5);
    if (kind <= 21) return Bits(m_uFeatures, kind - 4);
    switch (kind) {
        case 22: return Bits(m_uFeatures, 25) | Bits(m_uExtendedFeatures, 22);
        case 23:
        case 24: return Bits(m_uFeatures, kind);
        case 25: return Bits(m_uExtendedFeatures, 30);
        case 26: return Bits(m_uExtendedFeatures, 31);
        case 27: return Bits(m_uExtendedFeatures, 22);
        default: return Bits(m_uFeatures, 25);
    }
}

// Seven words of four fields each, the most significant field first.
uint32_t GUtCpuIdInfo::GetCacheFigure(int kind) const {
    struct Word {
        uint32_t value;
        bool family6Only;
        int widths[4];
    };
    const Word words[] = {{m_firstLevel.b, false, {8, 8, 8, 8}},   {m_firstLevel.a, true, {8, 8, 8, 8}},
                          {m_firstLevel.c, false, {8, 8, 8, 8}},   {m_firstLevel.d, false, {8, 8, 8, 8}},
                          {m_secondLevel.c, false, {16, 4, 4, 8}}, {m_secondLevel.a, true, {4, 12, 4, 12}},
                          {m_secondLevel.b, true, {4, 12, 4, 12}}};
    const Word& word = words[(kind - 30) / 4];
    if (word.family6Only && GetTypeCode() != kAmdFamily6) return 0;
    const int field = (kind - 30) % 4;
    int first = 32;
    for (int i = 0; i <= field; ++i) first -= word.widths[i];
    return Bits(word.value, first, word.widths[field]);
}

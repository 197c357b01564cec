#include <gtest/gtest.h>

#include "zumi/main/GUtMachineInfo.h"
#include "zumi/main/GUtSystemInfo.h"

TEST(MachineInfo, TextsHaveTheirFixedForm) {
    EXPECT_EQ(GUtMachineId({0xF0, 0x11, 0x22, 0x33, 0x44, 0x55}, 0x1A2B3C4D).GetText(), "1B113C8044804D3C");
    EXPECT_EQ(GUtGetMemoryText({3ull << 30, 3ull << 29, 1ull << 30, 1ull << 20}).View(),
              "RAM: 1536 / 3072 MB, Virtual: 1537 / 4096 MB");
    EXPECT_EQ(GUtDiskInfo("/", {5 << 20, 2 << 20}).GetText().View(), "Disk Path: /\n\rDisk Size: 2MB / 5MB");
}

TEST(MachineInfo, DecodesTheProcessorIdentification) {
    const GUtCpuIdInfo info([](uint32_t leaf) -> std::optional<platform::CpuIdRegisters> {
        if (leaf == 0) return {{1, 0x68747541, 0x444D4163, 0x69746E65}};
        if (leaf == 1) return {{.a = 0x610, .d = 1 << 11}};
        if (leaf == 0x80000006) return {{.a = 0x12345678, .c = 0x02008140}};
        return std::nullopt;
    });
    EXPECT_STREQ(info.GetVendor(), "AuthenticAMD");
    const std::pair<int, uint32_t> cases[] = {{0, 1},  {1, 6},     {14, 0},     {15, 1},     {46, 0x200},
                                              {47, 8}, {49, 0x40}, {51, 0x234}, {53, 0x678}, {58, 0}};
    for (const auto& [kind, answer] : cases) EXPECT_EQ(info.GetInfo(kind), answer) << kind;
}

TEST(SystemInfo, ComputesLoadForAnyNumberOfProcessors) {
    CPUInfo::Sample sample(13, {.processor = 100000});
    CPUInfo info(sample);
    sample[11] = {.idle = 25, .total = 100};
    ASSERT_TRUE(info.UpdateUsage(sample));
    EXPECT_EQ(info.GetCount(), 12);
    EXPECT_EQ(info.GetUsage(11), 75);
    EXPECT_EQ(info.GetUsage(0), 0) << "no time has passed";
    EXPECT_EQ(info.GetUsage(13) + info.GetMhz(-1) + info.GetMhz(0), 0);
}

TEST(SystemInfo, ReadsThisMachine) {
    EXPECT_EQ(GUtGetProcessorCount(), 0);
    ASSERT_TRUE(GUtSystemInfoInit());
    EXPECT_GT(GUtGetProcessorCount(), 0);
    EXPECT_TRUE(GUtUpdateCpuUsage());
    EXPECT_GT(GUtGetTotalMemoryKB(), GUtGetFreeMemoryKB());
    EXPECT_GT(GUtGetDiskTotalMB(), 0);
    EXPECT_GT(GUtProcessInfo().GetWorkingSetKB(), 1000);
    EXPECT_GE(GUtOSVersion().GetMajor(), 3u);
}

// Processor clocks and load, memory and disk, for the server framework's status reports. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Machine.h"

class CPUInfo {
public:
    using Sample = std::vector<platform::ProcessorTime>;

    // Measures the clock of each of the sample's processors, all at once, in about a quarter of a second.
    explicit CPUInfo(Sample first);

    int GetCount() const { return static_cast<int>(m_clocks.size()); }
    // Both give 0 for a bad index. The usage at index GetCount() is that of all processors together.
    int GetMhz(int index) const;
    float GetUsage(int index) const;

    // Computes the usage since the previous sample; false when this one is unusable.
    bool UpdateUsage(Sample current);

private:
    void MeasureClocks();

    Sample m_previous;
    std::vector<int> m_clocks;
    std::vector<float> m_usage;
};

// The processor figures are 0 until GUtSystemInfoInit, and again after GUtSystemInfoRelease.
bool GUtSystemInfoInit();
void GUtSystemInfoRelease();
int GUtGetProcessorCount();
bool GUtUpdateCpuUsage();
float GUtGetCpuUsage(int index);
int GUtGetCpuMhz(int index);

int64_t GUtGetFreeMemoryKB();
int64_t GUtGetTotalMemoryKB();
int64_t GUtGetFreeSwapKB();
// Of the current directory's disk.
int64_t GUtGetDiskFreeMB();
int64_t GUtGetDiskTotalMB();

// Writes all of the above to the main log.
void GUtLogSystemInfo();

#include "zumi/main/GUtSystemInfo.h"

#include <cinttypes>
#include <cmath>
#include <optional>
#include <system_error>
#include <thread>

#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtTsc.h"
#include "zumi/main/GUtMachineInfo.h"

namespace {

std::optional<CPUInfo> g_cpuInfo;

// Zero for a processor that this process may not run on.
int MeasureMhz(int processor) {
    if (!platform::BindThreadToProcessor(processor)) {
        debug_out.Warning("", "SetThreadAffinityMask Error\n");
        return 0;
    }
    int64_t ticksPerSecond = 0;
    GUtMeasureTscRate(ticksPerSecond, 0.25f);
    return static_cast<int>(ticksPerSecond / 1000000);
}

template <class T>
T AtOrZero(const std::vector<T>& values, int index) {
    return static_cast<size_t>(index) < values.size() ? values[index] : 0;
}

}  // namespace

CPUInfo::CPUInfo(Sample first)
    : m_previous(std::move(first)), m_clocks(std::max<size_t>(m_previous.size(), 1) - 1), m_usage(m_previous.size()) {
    MeasureClocks();
}

void CPUInfo::MeasureClocks() {
    std::vector<std::jthread> threads;
    try {
        for (size_t i = 0; i < m_clocks.size(); ++i) {
            threads.emplace_back([this, i] { m_clocks[i] = MeasureMhz(m_previous[i].processor); });
        }
    } catch (const std::system_error&) {
        debug_out.Warning("", "Creat Thread Error\n");
    }
}

int CPUInfo::GetMhz(int index) const {
    return AtOrZero(m_clocks, index);
}

float CPUInfo::GetUsage(int index) const {
    return AtOrZero(m_usage, index);
}

bool CPUInfo::UpdateUsage(Sample current) {
    if (current.size() != m_previous.size()) {
        debug_out.Warning("CPUInfo::GetValue", "Size not match");
        return false;
    }
    for (size_t i = 0; i < current.size(); ++i) {
        const double time = static_cast<double>(current[i].total) - static_cast<double>(m_previous[i].total);
        const double idle = static_cast<double>(current[i].idle) - static_cast<double>(m_previous[i].idle);
        m_usage[i] = time == 0 ? 0 : static_cast<float>(std::abs(100 - idle / time * 100));
    }
    m_previous = std::move(current);
    return true;
}

bool GUtSystemInfoInit() {
    GUtSystemInfoRelease();
    CPUInfo::Sample sample = platform::ReadProcessorTimes();
    if (sample.empty()) {
        debug_out.Warning("", "Could not connect. \n");
        return false;
    }
    g_cpuInfo.emplace(std::move(sample));
    return true;
}

void GUtSystemInfoRelease() {
    g_cpuInfo.reset();
}

int GUtGetProcessorCount() {
    return g_cpuInfo ? g_cpuInfo->GetCount() : 0;
}

bool GUtUpdateCpuUsage() {
    return g_cpuInfo && g_cpuInfo->UpdateUsage(platform::ReadProcessorTimes());
}

float GUtGetCpuUsage(int index) {
    return g_cpuInfo ? g_cpuInfo->GetUsage(index) : 0;
}

int GUtGetCpuMhz(int index) {
    return g_cpuInfo ? g_cpuInfo->GetMhz(index) : 0;
}

int64_t GUtGetFreeMemoryKB() {
    return static_cast<int64_t>(platform::GetMemoryStatus().availablePhysical >> 10);
}

int64_t GUtGetTotalMemoryKB() {
    return static_cast<int64_t>(platform::GetMemoryStatus().totalPhysical >> 10);
}

int64_t GUtGetFreeSwapKB() {
    return static_cast<int64_t>(platform::GetMemoryStatus().freeSwap >> 10);
}

int64_t GUtGetDiskFreeMB() {
    return static_cast<int64_t>(platform::GetCurrentDiskSpace().available >> 20);
}

int64_t GUtGetDiskTotalMB() {
    return static_cast<int64_t>(platform::GetCurrentDiskSpace().total >> 20);
}

void GUtLogSystemInfo() {
    constexpr const char* kTitle = "Cpu Information";
    for (int i = 0; i < GUtGetProcessorCount(); ++i) {
        debug_out.DisplayMsg(kNoBox, kTitle, "Processor %d: %d MHz, load %.1f%%", i, GUtGetCpuMhz(i),
                             GUtGetCpuUsage(i));
    }
    debug_out.DisplayMsg(kNoBox, kTitle, "Memory: %" PRId64 " of %" PRId64 " KB free, swap: %" PRId64 " KB free",
                         GUtGetFreeMemoryKB(), GUtGetTotalMemoryKB(), GUtGetFreeSwapKB());
    debug_out.DisplayMsg(kNoBox, kTitle, "Disk: %" PRId64 " of %" PRId64 " MB free, working set: %.0f KB",
                         GUtGetDiskFreeMB(), GUtGetDiskTotalMB(), GUtProcessInfo().GetWorkingSetKB());
}

#include "serverframework/ESvEnServerStatus.h"

#include <algorithm>

#include "platform/Text.h"
#include "zumi/main/GUtSystemInfo.h"

using platform::Printf;

namespace {

constexpr int kUploadedLevel = -1;

int ProcessorCount() {
    return std::min(GUtGetProcessorCount(), ESvEnServerStatus::kMaxProcessors);
}

int32_t Narrow(int64_t value) {
    return static_cast<int32_t>(std::min<int64_t>(value, INT32_MAX));
}

float Quotient(int64_t part, int64_t whole) {
    return whole != 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

}  // namespace

ESvEnServerStatus::ESvEnServerStatus() {
    InsertChecked(m_serverID, 255);
    InsertSyncElement(m_innerAddress);
    InsertSyncElement(m_outerAddress);
    InsertClamped(m_outerPort, 1, 65535);
    InsertSyncElement(m_reserved);
    for (GScInteger& clock : m_cpuMhz) InsertClamped(clock, 0, 100000);
    InsertClamped(m_totalDiskMB, 0, 10000000);
    InsertClamped(m_memoryMB, 0, 100000);
    InsertClamped(m_maxConnections, 0, 60000);
    InsertClamped(m_cellCapacity, 0, 100);
    InsertClamped(m_ranking, 0, 100);
    for (GScFloat& usage : m_cpuUsage) InsertClamped(usage, 100);
    InsertClamped(m_allCpuUsage, 100);
    InsertClamped(m_memoryUsage, 0, 100);
    InsertClamped(m_freeDiskMB, 0, 10000000);
    InsertClamped(m_processTimePerSecond, 100, 0.0001f);
    InsertClamped(m_loading, 0, 100);
    InsertClamped(m_connections, 0, 10000);
    InsertClamped(m_connectionsNow, 0, 60000);
    InsertClamped(m_averageCpuUsage, 100);
    InsertClamped(m_averageLoading, 100);
    InsertClamped(m_flag, 0, 1);

    m_innerAddress.SetSyncLevel(kUploadedLevel);
    m_processTimePerSecond.SetSyncLevel(kUploadedLevel);
    m_connections.SetSyncLevel(kUploadedLevel);
}

void ESvEnServerStatus::UpdateCellCapacity() {
    if (m_cellCapacity.GetValue() == 0) m_cellCapacity = GUtGetProcessorCount();
}

void ESvEnServerStatus::UpdateStaticInfo() {
    GUtSystemInfoInit();
    for (int i = 0; i < ProcessorCount(); ++i) m_cpuMhz[i] = GUtGetCpuMhz(i);
    m_totalDiskMB = Narrow(GUtGetDiskTotalMB());
    m_freeDiskMB = Narrow(GUtGetDiskFreeMB());
    m_memoryMB = Narrow(GUtGetTotalMemoryKB() / 1024);
    UpdateRanking();
}

void ESvEnServerStatus::UpdateRanking() {
    int64_t clocks = 0;
    for (const GScInteger& clock : m_cpuMhz) clocks += clock.GetValue();
    m_ranking = static_cast<int32_t>(80 * Quotient(clocks, 16384) + 20 * Quotient(m_memoryMB.GetValue(), 2048));
}

void ESvEnServerStatus::UpdateLoad(float elapsedSeconds) {
    m_freeDiskMB = Narrow(GUtGetDiskFreeMB());
    GUtUpdateCpuUsage();
    const int count = ProcessorCount();
    float sum = 0;
    for (int i = 0; i < count; ++i) sum += (m_cpuUsage[i] = GUtGetCpuUsage(i)).GetValue();
    m_allCpuUsage = count > 0 ? sum / static_cast<float>(count) : 0;
    m_memoryUsage = 100 - static_cast<int32_t>(Quotient(GUtGetFreeMemoryKB(), GUtGetTotalMemoryKB()) * 100);
    UpdateLoading(elapsedSeconds);
}

void ESvEnServerStatus::UpdateLoading(float elapsedSeconds) {
    // A fraction among percentages, so it weighs next to nothing; the servers that compare loadings count it so.
    const float connections = Quotient(m_connectionsNow.GetValue(), m_maxConnections.GetValue());
    const float cpu = m_allCpuUsage.GetValue();
    const float loading = (cpu * 8 + static_cast<float>(m_memoryUsage.GetValue()) + connections) / 10;
    m_loading = static_cast<int32_t>(loading);
    m_averageLoading = m_loadingWindow.Add(loading, elapsedSeconds);
    m_averageCpuUsage = m_cpuWindow.Add(cpu, elapsedSeconds);
}

GUtString ESvEnServerStatus::GetReport() const {
    std::string text = Printf("ServerStatus Report:\nServerID: %d", m_serverID.GetValue());
    text += Printf("\nAddress Inner %s , Outer %s:%d", m_innerAddress.GetValue().c_str(),
                   m_outerAddress.GetValue().c_str(), m_outerPort.GetValue());
    for (int i = 0; i < ProcessorCount(); ++i) {
        text += Printf("\nCPUPower #%d : %d MHz Usage %0.2f %%", i, m_cpuMhz[i].GetValue(), m_cpuUsage[i].GetValue());
    }
    text += Printf("\nAll CPU Usage %.2f %% Avg 30s %.2f %%", m_allCpuUsage.GetValue(), m_cpuWindow.GetAverage());
    text += Printf("\nMemory Capacity: %d MB Usage %d %%", m_memoryMB.GetValue(), m_memoryUsage.GetValue());
    text += Printf("\nTotal Disk Space: %d MB\nCell Capacity: %d\nFree Disk Space: %d MB", m_totalDiskMB.GetValue(),
                   m_cellCapacity.GetValue(), m_freeDiskMB.GetValue());
    text += Printf("\nTime Of Processes Ran Per Sec: %.4f", m_processTimePerSecond.GetValue());
    text += Printf("\nOverallRanking: %d \nOverallLoading: %d %% Avg 30s %.2f %%", m_ranking.GetValue(),
                   m_loading.GetValue(), m_loadingWindow.GetAverage());
    text += Printf("\nNumber of connection Now/Max: %d/%d", m_connectionsNow.GetValue(), m_maxConnections.GetValue());
    return text;
}

GUtString ESvEnServerStatus::GetReportTable() const {
    return MakeTable(Printf("%20s%10s%15s", "ID", "Loading", "Connections"));
}

GUtString ESvEnServerStatus::GetTableRow() const {
    return Printf("\n%20d%10.2f%15d", m_serverID.GetValue(), m_averageLoading.GetValue(), m_connections.GetValue());
}

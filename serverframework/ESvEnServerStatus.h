// A server machine's capacity and load, as a replicated entity. Its owner measures them.
#pragma once

#include <array>

#include "serverframework/ESvStatusEntity.h"
#include "serverframework/ESvTimeWindowAvg.h"

class ESvEnServerStatus : public ESvStatusEntity {
public:
    static constexpr int kEntityType = 246;
    // Further processors are left out.
    static constexpr int kMaxProcessors = 8;

    ESvEnServerStatus();

    int GetEntityType() const override { return kEntityType; }

    void UpdateCellCapacity();
    // Clocks, disk, memory and ranking. It takes a quarter of a second.
    void UpdateStaticInfo();
    void UpdateLoad(float elapsedSeconds);
    // These two derive their figures from the other elements.
    void UpdateRanking();
    void UpdateLoading(float elapsedSeconds);

    GUtString GetReport() const;
    // Of all server statuses of its sync system.
    GUtString GetReportTable() const;

    // In the order of the wire. Usage and loading are percentages.
    GScInteger m_serverID;
    GScString m_innerAddress;
    GScString m_outerAddress;
    GScInteger m_outerPort;
    GScInteger m_reserved;
    std::array<GScInteger, kMaxProcessors> m_cpuMhz;
    GScInteger m_totalDiskMB;
    GScInteger m_memoryMB;
    GScInteger m_maxConnections;
    GScInteger m_cellCapacity;
    GScInteger m_ranking;
    std::array<GScFloat, kMaxProcessors> m_cpuUsage;
    GScFloat m_allCpuUsage;
    GScInteger m_memoryUsage;
    GScInteger m_freeDiskMB;
    GScFloat m_processTimePerSecond;
    GScInteger m_loading;
    GScInteger m_connections;
    GScInteger m_connectionsNow;
    GScFloat m_averageCpuUsage;
    GScFloat m_averageLoading;
    GScInteger m_flag;

private:
    static constexpr float kAverageSeconds = 30;

    GUtString GetTableRow() const override;

    ESvTimeWindowAvg m_loadingWindow{kAverageSeconds};
    ESvTimeWindowAvg m_cpuWindow{kAverageSeconds};
};

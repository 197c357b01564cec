// What a framework process says about itself, as a replicated entity.
#pragma once

#include "serverframework/ESvStatusEntity.h"

class ESvEnProcessStatus : public ESvStatusEntity {
public:
    static constexpr int kEntityType = 247;

    ESvEnProcessStatus();

    int GetEntityType() const override { return kEntityType; }
    GUtString GetReport() const;
    // Of all process statuses of its sync system.
    GUtString GetReportTable() const;

    // In the order of the wire.
    GScString m_name;
    GScString m_innerAddress;
    GScInteger m_processTypeID;
    GScInteger m_serverManagerID;
    GScFloat m_rps;
    GScInteger m_objectCount;
    GScInteger m_totalConnections;
    // Not replicated.
    float m_fCpuTimePerSecond = 0;

private:
    GUtString GetTableRow() const override;
};

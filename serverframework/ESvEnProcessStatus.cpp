#include "serverframework/ESvEnProcessStatus.h"

#include "platform/Text.h"

using platform::Printf;

ESvEnProcessStatus::ESvEnProcessStatus() {
    InsertSyncElement(m_name);
    InsertSyncElement(m_innerAddress);
    InsertSyncElement(m_processTypeID);
    InsertChecked(m_serverManagerID, 100);
    InsertClamped(m_rps, 100, 0.01f);
    InsertSyncElement(m_objectCount);
    InsertClamped(m_totalConnections, 0, 10000);
}

GUtString ESvEnProcessStatus::GetReport() const {
    return Printf(
        "ProcessStatus Report:\nInnerAddr: %s\nProcessTypeID: %d\nBelong Server Manager ID: %d"
        "\nTime Of Process Used Per Second: %.4f, Process RPS: %.2f\nTotal connections: %d",
        m_innerAddress.GetValue().c_str(), m_processTypeID.GetValue(), m_serverManagerID.GetValue(),
        m_fCpuTimePerSecond, m_rps.GetValue(), m_totalConnections.GetValue());
}

GUtString ESvEnProcessStatus::GetReportTable() const {
    return MakeTable(Printf("%20s%10s%15s%10s", "Name", "Objects", "Connections", "RPS"));
}

GUtString ESvEnProcessStatus::GetTableRow() const {
    return Printf("\n%20s%10d%15d%10.2f", m_name.GetValue().c_str(), m_objectCount.GetValue(),
                  m_totalConnections.GetValue(), m_rps.GetValue());
}

// The base of every framework program: it adds replication, routing and a status record, and the timers for them.
#pragma once

#include <memory>
#include <span>

#include "serverframework/ESvAppBase.h"
#include "serverframework/ESvEnProcessStatus.h"

class GDsRouterSystem;

class ESvApp : public ESvAppBase {
public:
    // The seconds between two updates to a peer.
    static constexpr float kStubUpdateInterval = 0.2f;

    explicit ESvApp(float loopRate);
    ~ESvApp() override;

    ESvEnSyncSystem* GetSyncSystem() const { return m_pSyncSystem.get(); }
    GDsRouterSystem* GetRouterSystem() const { return m_pRouterSystem.get(); }
    ESvEnProcessStatus& GetProcessStatus() { return m_processStatus; }

    void OnTimer(int id, int dueCount, float elapsedSeconds) override;
    virtual GUtString GetProcessName() const { return GetName(); }
    virtual void OnConsoleCommand(std::span<const GUtString> /*tokens*/) {}
    virtual void OnSyncPass(int timerIndex, float elapsedSeconds);
    virtual void OnStatusTimer(int timerIndex, int dueCount, float elapsedSeconds);

private:
    ESvEnProcessStatus m_processStatus;
    std::unique_ptr<ESvEnSyncSystem> m_pSyncSystem;
    std::unique_ptr<GDsRouterSystem> m_pRouterSystem;
    int m_iSyncTimer;
    int m_iStatusTimer;
};

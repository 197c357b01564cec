#include "serverframework/ESvApp.h"

#include "zumi/Utility/GUtLog.h"
#include "zumi/distributed/GDsRouterSystem.h"

namespace {

constexpr float kSyncPassRate = 30;
constexpr float kStatusRate = 0.33f;
constexpr int kCatchUpLimit = 3;

}  // namespace

ESvApp::ESvApp(float loopRate)
    : ESvAppBase(loopRate),
      m_pSyncSystem(std::make_unique<ESvEnSyncSystem>(kStubUpdateInterval)),
      m_pRouterSystem(std::make_unique<GDsRouterSystem>()),
      m_iSyncTimer(AddTimer(kSyncPassRate, nullptr, kCatchUpLimit, true)),
      m_iStatusTimer(AddTimer(kStatusRate, nullptr, kCatchUpLimit, true)) {
    RegisterSystem(m_pSyncSystem.get());
    RegisterSystem(m_pRouterSystem.get());
}

ESvApp::~ESvApp() {
    m_pSyncSystem.reset();
    m_pRouterSystem.reset();
    // The status record is the one that may still live.
    if (const int count = GScSyncSystem::GetSyncBaseCount(); count > 1) {
        debug_out.Warning("OnAppTerminal", "SyncObject count %d", count);
    }
}

void ESvApp::OnTimer(int id, int dueCount, float elapsedSeconds) {
    if (id == m_iSyncTimer) OnSyncPass(id, elapsedSeconds);
    if (id == m_iStatusTimer) OnStatusTimer(id, dueCount, elapsedSeconds);
    ESvAppBase::OnTimer(id, dueCount, elapsedSeconds);
}

void ESvApp::OnSyncPass(int timerIndex, float elapsedSeconds) {
    m_pSyncSystem->Update(timerIndex, elapsedSeconds);
}

void ESvApp::OnStatusTimer(int, int, float) {
    if (const GUtRunTimer* loop = GetTimer(GetLoopTimer())) m_processStatus.m_rps = loop->GetFps();
    m_processStatus.m_totalConnections = GetAllStubCount();
    if (!GetParentApp()) m_processStatus.m_objectCount = m_pSyncSystem->GetRegisteredCount();
}

// The client's life, its engine and its frame.
#include "client/app/CtClient.h"

#include "client/app/CtStage.h"
#include "client/app/LaunchMonitor.h"
#include "client/app/accounts/CtUserDB.h"
#include "client/app/web/CtWebFormRegistry.h"
#include "client/model/Settings.h"
#include "client/model/TimeManager.h"
#include "client/model/tables/TableCenter.h"
#include "client/scene/CtControl.h"
#include "client/scene/CtScene.h"
#include "client/ui/CtUISystem.h"
#include "engine/audio/Audio.h"
#include "engine/basic/Time.h"
#include "engine/render/GLGraphics.h"
#include "engine/render/GLWindow.h"
#include "engine/scene/Core.h"
#include "engine/scene/DebugCamera.h"
#include "platform/InstanceLock.h"
#include "zumi/Utility/GUtLog.h"

X7::CtClient* gClient = nullptr;

namespace X7 {
namespace {

constexpr const char* kProgramName = "TezroGame";
constexpr int kCatchUpLimit = 3;

}  // namespace

CtClient::CtClient() {
    gClient = this;
    if (!GetOption().single) return;
    m_pInstanceLock = std::make_unique<platform::InstanceLock>(kProgramName);
    if (m_pInstanceLock->IsHeldByAnother()) SetQuit();
}

CtClient::~CtClient() {
    m_pStage.reset();
    CtWebFormRegistry::GetInstance().Clear();
    if (m_pCore) {
        m_pCore->WaitForLoaders();
        m_pUISystem->Clear();
        m_pAudio->Release();
        m_pGraphics->ReleaseAll();
    }
    // Each of these may still ask gClient for the ones after it.
    m_pCore.reset();
    m_pUISystem.reset();
    m_pGraphics.reset();
    m_pAudio.reset();
    m_pWindow.reset();
    m_pControl.reset();
    m_pTableCenter.reset();
    gClient = nullptr;
}

bool CtClient::Initialize() {
    GMnWinApp::Initialize();
    _CreateEngine();
    _CreateLaunchMonitor();
    m_pTableCenter = std::make_unique<CtTableCenter>(GetSpnumber());
    if (!GUtCheck(m_pTableCenter->Initialize(), "TableCenter Initialize error!")) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, kProgramName, "Some tables in %s cannot be loaded.",
                             GetPathes().table.c_str());
    }

    SetNextStage(STAGE_LOGIN);
    m_iStageTimer = AddTimer(kFrameRate, nullptr, kCatchUpLimit, true);
    SetLoopRate(kFrameRate);
    m_iPromotion = _ReadConfigInt("Promotion");
    SetInternetCookie();
    return true;
}

// The window stays closed until a script loads a scene that describes it.
void CtClient::_CreateEngine() {
    m_pWindow = std::make_unique<GLWindow>();
    m_pGraphics = std::make_unique<GLGraphics>();
    m_pAudio = std::make_unique<Audio>();
    m_pUISystem = std::make_unique<CtUISystem>(m_pGraphics.get(), m_pAudio.get());
    m_pCore = std::make_unique<Core>(m_pWindow.get(), m_pGraphics.get(), m_pAudio.get(), m_pUISystem.get());
    m_pControl = std::make_unique<CtControl>();
}

void CtClient::OnTimer(int id, int dueCount, float elapsedSeconds) {
    if (id == m_iStageTimer) _RunFrame(dueCount, elapsedSeconds);
    if (id == m_iUpdateTimer) _PollUpdates();
    GMnWinApp::OnTimer(id, dueCount, elapsedSeconds);
}

void CtClient::_RunFrame(int dueCount, float elapsedSeconds) {
    _StageTranslation();
    if (!m_pStage) return;
    m_pStage->Update(dueCount, elapsedSeconds);

    const CtScene* scene = m_pStage->GetScene();
    const Camera* camera = scene ? scene->GetCamera() : nullptr;
    const Camera defaultCamera;
    // Without a window the player could neither see the client nor close it.
    if (!m_pCore->Frame(camera ? camera : &defaultCamera) && !IsQuit()) {
        Abort("The window cannot be opened: there is no display with OpenGL, or " + GUtString(GetPathes().ai) +
              "login.es or its scene is missing.");
    }
}

void CtClient::RequestExit(bool quit) {
    if (!m_pStage || !m_pStage->OnExit()) SetQuit(quit);
}

void CtClient::Abort(const GUtString& reason) {
    if (!std::exchange(m_bAborted, true)) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, kProgramName, "%s", reason.c_str());
    }
    SetQuit();
}

IWindow* CtClient::GetWindow() const {
    return m_pWindow.get();
}

IGraphics* CtClient::GetGraphics() const {
    return m_pGraphics.get();
}

IAudio* CtClient::GetAudio() const {
    return m_pAudio.get();
}

bool CtClient::IsKeyDown(uint32_t key, bool fromUI) const {
    if (!m_pCore || key >= Key::kCount) return false;
    return fromUI ? m_pUISystem->IsKeyDown(static_cast<int>(key)) : m_pCore->IsKeyDown(key);
}

Vector2i CtClient::GetMousePos(bool fromUI) const {
    if (!m_pCore) return {};
    return fromUI ? m_pUISystem->GetMousePosition() : m_pCore->GetMousePosition();
}

uint32_t CtClient::GetCurTime() const {
    return GetTimeMs();
}

int32_t CtClient::GetWorldTime() const {
    return m_pStage ? static_cast<int32_t>(TimeManager::Shared().GetTicks() / TimeManager::kTicksPerSecond) : 0;
}

}  // namespace X7

// The kernel's life, frame and input. Its registries and configuration are in CoreConfig.cpp.
#include "engine/scene/Core.h"

#include "engine/audio/IAudio.h"
#include "engine/basic/IUI.h"
#include "engine/basic/IWindow.h"
#include "engine/basic/Time.h"
#include "engine/render/IGraphics.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Loaders.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Model.h"
#include "engine/scene/Resource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Skeleton.h"

namespace X7 {
namespace {

constexpr const char* kStandardPasses[] = {"Opaque", "Transparent", "Particle", "Glow", "Glare"};

// Where F6 puts a window that has gone astray.
constexpr Vector2i kRescuePosition{100, 100};
constexpr Vector2i kRescueSize{900, 600};

}  // namespace

Core* gCore = nullptr;

Core::Core(IWindow* window, IGraphics* graphics, IAudio* audio, IUI* ui)
    : m_pWindow(window), m_pGraphics(graphics), m_pAudio(audio), m_pUI(ui), m_pLoaders(std::make_unique<Loaders>()) {
    gCore = this;
    m_pScene = std::make_unique<Scene>(this);
    if (!window) return;
    window->SetEventReceiver(this);
    window->SetGraphics(graphics);
}

Core::~Core() {
    WaitForLoaders();
    // The content holds vertex buffers, so it goes while there is still a rendering context.
    m_pScene->Clear();
    _DeleteRegistries();
    if (m_pWindow) {
        m_pWindow->SetEventReceiver(nullptr);
        m_pWindow->SetGraphics(nullptr);
    }
    if (gCore == this) gCore = nullptr;
}

void Core::Clear() {
    WaitForLoaders();
    m_pLoaders->DropHandedWork();
    m_pScene->Clear();
    if (m_pUI) m_pUI->Clear();
    if (m_pAudio) m_pAudio->ReleaseAll();
    if (m_pGraphics) m_pGraphics->ReleaseAll();
    _DeleteRegistries();
}

void Core::Quit() {
    if (m_pWindow) m_pWindow->Close();
}

bool Core::Frame(const Camera* camera) {
    // Scripts run during the tick, and may delete it.
    const GUtWeak<const Camera> eye = camera;
    if (!Tick()) return false;
    BeginFrame();
    if (eye) SetCamera(*eye);
    ClearTarget();
    RenderPasses();
    RenderUI();
    EndFrame();
    return true;
}

bool Core::Tick() {
    UpdateClock();
    UpdateFrameRate();
    if (m_pAudio) m_pAudio->Update();
    m_pLoaders->RunHandedWork();
    if (!m_pWindow) return true;
    if (!m_pWindow->PumpMessages()) return false;

    _ApplyPendingSize();
    if (GetDeltaTimeMs() != 0) _RunUpdates();
    if (_IsShowing()) m_onFrame();
    return true;
}

void Core::_ApplyPendingSize() {
    const Vector2i size = std::exchange(m_vPendingSize, {});
    if (size.IsZero()) return;
    if (m_pGraphics) m_pGraphics->SetViewport(size);
    if (m_pUI) m_pUI->OnResize(size);
}

// The registry is not locked during an update, because a clip's callback may ask for a model or clear the kernel.
void Core::_UpdateModels() {
    const SceneLock lock;
    for (size_t index = SIZE_MAX;;) {
        std::unique_lock registryLock(m_aModels);
        index = std::min(index, m_aModels.GetCount());
        if (index == 0) return;
        Model& model = *m_aModels[--index];
        registryLock.unlock();
        model.Update();
    }
}

void Core::_RunUpdates() {
    _UpdateModels();
    m_beforeScene.Run();
    m_pScene->Tick();
    m_afterScene.Run();
    if (m_pUI && _IsShowing()) m_pUI->Update();
    m_afterUI.Run();
}

bool Core::_IsShowing() const {
    return m_pWindow && !m_pWindow->IsMinimized();
}

bool Core::_CanDraw() const {
    return m_pGraphics && _IsShowing();
}

void Core::BeginFrame() {
    if (m_pWindow) m_pWindow->BeginFrame();
    if (m_pGraphics) m_pGraphics->BeginFrame();
}

void Core::SetCamera(const Camera& camera) {
    SetCamera(camera.GetAbsolutePosition(), camera.GetAbsoluteRotation(), camera.GetAbsoluteRange());
}

void Core::SetCamera(const Vector3f& position, const Quaternion& rotation, const Vector3f& range) {
    if (!_CanDraw()) return;
    m_pGraphics->SetCameraRange(range);
    m_pGraphics->SetCameraOrientation(position, rotation.GetForward(), rotation.GetUp());
    m_pGraphics->SetProjection(Projection::Perspective);
    m_frustum = Frustum(m_pGraphics->GetViewProjectionMatrix());
    m_pScene->CullScene(m_frustum);
}

void Core::ClearTarget() {
    if (!_CanDraw()) return;
    m_pGraphics->SetRenderTarget(nullptr);
    m_pGraphics->Clear(true, true, true);
}

void Core::RenderPasses(const ITechnique* technique, bool flipCulling) {
    if (!_CanDraw()) return;
    // After a frame without a camera, the UI's projection is still set.
    m_pGraphics->SetProjection(Projection::Perspective);
    if (technique) {
        m_pScene->DrawPass(*m_pGraphics, technique, flipCulling);
    } else {
        for (const char* pass : kStandardPasses)
            m_pScene->DrawPass(*m_pGraphics, m_pGraphics->GetTechnique(pass), flipCulling);
    }
    m_pGraphics->ReloadViewMatrix();
    m_pGraphics->SetNormalize(false);
}

void Core::RenderUI() {
    if (m_pUI && _IsShowing()) m_pUI->Render();
}

void Core::EndFrame() {
    if (m_pGraphics) m_pGraphics->EndFrame();
    if (m_pWindow) m_pWindow->EndFrame();
}

bool Core::OnChar(char16_t character) {
    return m_pUI && m_pUI->OnChar(character);
}

bool Core::OnKey(Vector2i position, uint16_t key, bool down) {
    if (key < Key::kCount) m_keysDown[key] = down;
    if (m_pUI && m_pUI->OnKey(position, key, down)) return true;
    if (m_onKey) return m_onKey(position, key, down);
    if (m_pWindow && !down) _OnOwnKeyReleased(key);
    return false;
}

void Core::_OnOwnKeyReleased(uint16_t key) {
    switch (key) {
        case Key::Escape: Quit(); break;
        case Key::F5: {
            const bool leave = (m_pWindow->GetStyle() & WindowStyle::FullScreen) != 0;
            m_pWindow->SetStyle(leave ? WindowStyle::Windowed : WindowStyle::FullScreen);
            break;
        }
        case Key::F6:
            m_pWindow->SetPosition(kRescuePosition);
            m_pWindow->SetSize(kRescueSize);
            m_pWindow->SetStyle(WindowStyle::Windowed);
            break;
        default: break;
    }
}

bool Core::OnMouseMove(Vector2i position, Vector2i movement) {
    m_vMousePosition = position;
    return (m_pUI && m_pUI->OnMouseMove(position, movement)) || m_onMouseMove(position, movement);
}

bool Core::OnWheel(Vector2i position, float steps) {
    return (m_pUI && m_pUI->OnWheel(position, steps)) || m_onWheel(position, steps);
}

}  // namespace X7

#include "client/scene/inspector/CameraWindow.h"

#include "client/scene/CtControl.h"
#include "client/scene/CtScene.h"
#include "engine/audio/IAudio.h"
#include "engine/scene/Core.h"
#include "engine/scene/DebugCamera.h"

namespace X7 {
namespace {

constexpr float kVolumeFade = 0.25f;
constexpr int kSoundLayers = 3;

}  // namespace

CameraWindow::CameraWindow(CtUISystem& ui, CtControl& control)
    : InspectorWindow(ui, "Camera_Setting_Window"), m_control(control) {}

void CameraWindow::BindWidgets() {
    OnCameraGo("PositionGo", "Camera_Position", 3, &CameraWindow::ApplyPosition);
    OnCameraGo("RotationGo", "Camera_Rotation", 3, &CameraWindow::ApplyRotation);
    OnCameraGo("ScaleGo", "Camera_Scale", 1, &CameraWindow::ApplyScale);
    OnCameraGo("RangeGo", "Camera_Range", 3, &CameraWindow::ApplyRange);
    OnCameraGo("DollyGo", "Camera_Dolly", 3, &CameraWindow::ApplyDolly);
    BindSeconds("Camera_AnimTime", m_fSeconds);
    OnCheck("Active_Checkbox", [this](bool checked) { LendMouse(checked); });
}

void CameraWindow::OnCameraGo(const char* button, const char* box, size_t count,
                              void (CameraWindow::*apply)(const Numbers&)) {
    OnGo(button, box, count, [this, apply](const Numbers& numbers) {
        if (m_pCamera) (this->*apply)(numbers);
    });
}

void CameraWindow::OnOpen() {
    const CtScene* scene = GetActiveScene();
    m_pCamera = scene ? scene->GetCamera() : nullptr;
    Refresh();
}

void CameraWindow::Refresh() {
    if (!m_pCamera) {
        WriteText({"Camera_Position", "Camera_Rotation", "Camera_Scale", "Camera_Range", "Camera_Dolly"},
                  "no camera found");
        return WriteText("Camera_AnimTime", "1.0");
    }
    WriteVector("Camera_Position", m_pCamera->GetRelativePosition());
    WriteVector("Camera_Rotation", m_pCamera->GetRelativeRotation().ToEuler());
    WriteNumber("Camera_Scale", m_pCamera->GetRelativeScale());
    WriteVector("Camera_Range", m_pCamera->GetRange());
    WriteVector("Camera_Dolly", m_pCamera->GetDolly());
    WriteText("Camera_AnimTime", String::Formatted("%3.3f", m_fSeconds));
}

void CameraWindow::FlyTo(const Vector3f& position, const Quaternion& rotation) {
    m_pCamera->AnimateTo(position, rotation, m_pCamera->GetDolly().y, m_fSeconds);
}

void CameraWindow::ApplyPosition(const Numbers& numbers) {
    m_pCamera->Stop();
    FlyTo(numbers.ToVector(), m_pCamera->GetRelativeRotation());
}

void CameraWindow::ApplyRotation(const Numbers& numbers) {
    m_pCamera->Stop();
    FlyTo(m_pCamera->GetRelativePosition(), Quaternion::FromEuler(numbers.ToVector()));
}

void CameraWindow::ApplyScale(const Numbers& numbers) {
    m_pCamera->SetRelativeScale(numbers[0]);
}

void CameraWindow::ApplyRange(const Numbers& numbers) {
    m_pCamera->SetRange(numbers.ToVector());
}

// The same three numbers are also the volumes of the sound layers.
void CameraWindow::ApplyDolly(const Numbers& numbers) {
    if (IAudio* audio = gCore->GetAudio()) {
        for (int layer = 0; layer < kSoundLayers; ++layer) audio->SetLayerVolume(layer, numbers[layer], kVolumeFade);
    }
    m_pCamera->SetDolly(numbers.ToVector());
}

void CameraWindow::LendMouse(bool toCamera) {
    const CtScene* scene = GetActiveScene();
    if (scene && scene->GetCamera() == m_pCamera) Refresh();
    if (!toCamera) return m_control.BindMouse();
    if (!m_pCamera) return;
    // Once the camera is gone the script has the mouse again.
    gCore->m_onMouseMove.Bind(this, [this, camera = m_pCamera](Vector2i position, Vector2i movement) {
        return camera ? camera->OnMouseMove(position, movement) : m_control.OnMouseMove(position, movement);
    });
    gCore->m_onWheel.Bind(this, [this, camera = m_pCamera](Vector2i position, float steps) {
        return camera ? camera->OnWheel(position, steps) : m_control.OnWheel(position, steps);
    });
}

}  // namespace X7

// The inspector's window on the active scene's camera.
#pragma once

#include "client/scene/inspector/InspectorWindow.h"

namespace X7 {

class CtControl;
class DebugCamera;

class CameraWindow : public InspectorWindow {
public:
    CameraWindow(CtUISystem& ui, CtControl& control);

private:
    void BindWidgets() override;
    void OnOpen() override;
    void Refresh();
    void OnCameraGo(const char* button, const char* box, size_t count, void (CameraWindow::*apply)(const Numbers&));

    void FlyTo(const Vector3f& position, const Quaternion& rotation);
    void ApplyPosition(const Numbers& numbers);
    void ApplyRotation(const Numbers& numbers);
    void ApplyScale(const Numbers& numbers);
    void ApplyRange(const Numbers& numbers);
    void ApplyDolly(const Numbers& numbers);
    void LendMouse(bool toCamera);

    CtControl& m_control;
    GUtWeak<DebugCamera> m_pCamera;
    float m_fSeconds = 1.0f;
};

}  // namespace X7

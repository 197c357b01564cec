// A developer's tool, there when the "debug" option is on: three windows in which the camera, the lights and a game
// object can be read and changed while the client runs. Whatever needs the layout loads it first.
#pragma once

#include <optional>

#include "client/scene/inspector/CameraWindow.h"
#include "client/scene/inspector/LightWindow.h"
#include "client/scene/inspector/ObjectWindow.h"

namespace X7 {

class CtDebugInspector {
public:
    CtDebugInspector(CtUISystem& ui, CtControl& control);

    void ForgetLayout() { m_bLayoutLoaded = false; }
    void ReloadLayout();

    void ToggleCameraWindow() { Toggle(m_cameraWindow); }
    void ToggleLightWindow() { Toggle(m_lightWindow); }
    void ToggleObjectWindow() { Toggle(m_objectWindow); }
    void ToggleFullScreen();
    void OnPick(Vector2i position);

private:
    void RequireLayout();
    void Toggle(InspectorWindow& window);

    CtUISystem& m_ui;
    CameraWindow m_cameraWindow;
    LightWindow m_lightWindow;
    ObjectWindow m_objectWindow;
    bool m_bLayoutLoaded = false;
    // Unknown until the first switch.
    std::optional<bool> m_bWindowed;
    Vector2i m_vWindowedSize{900, 600};
};

}  // namespace X7

#include "client/scene/inspector/CtDebugInspector.h"

#include "client/ui/CtUISystem.h"
#include "engine/basic/IWindow.h"
#include "engine/scene/Core.h"

namespace X7 {

CtDebugInspector::CtDebugInspector(CtUISystem& ui, CtControl& control)
    : m_ui(ui), m_cameraWindow(ui, control), m_lightWindow(ui), m_objectWindow(ui) {}

void CtDebugInspector::ReloadLayout() {
    if (!m_ui.LoadLayout("ui/layout/deug_infor")) return;
    m_bLayoutLoaded = true;
    m_cameraWindow.Initialize();
    m_lightWindow.Initialize();
    m_objectWindow.Initialize();
}

void CtDebugInspector::RequireLayout() {
    // Releasing a scene deletes every widget, also in the middle of a stage.
    const bool hasWidgets = m_cameraWindow.IsReady() || m_lightWindow.IsReady() || m_objectWindow.IsReady();
    if (!m_bLayoutLoaded || !hasWidgets) ReloadLayout();
}

void CtDebugInspector::Toggle(InspectorWindow& window) {
    RequireLayout();
    window.Toggle();
}

void CtDebugInspector::ToggleFullScreen() {
    RequireLayout();
    IWindow& window = *gCore->GetWindow();
    const bool windowed = m_bWindowed.value_or(window.GetStyle() == WindowStyle::Windowed);
    if (windowed) {
        m_vWindowedSize = window.GetSize();
        window.SetStyle(WindowStyle::FullScreen);
    } else {
        window.SetSize(m_vWindowedSize);
        window.SetStyle(WindowStyle::Windowed);
    }
    m_bWindowed = !windowed;
}

void CtDebugInspector::OnPick(Vector2i position) {
    RequireLayout();
    m_objectWindow.Pick(position);
}

}  // namespace X7

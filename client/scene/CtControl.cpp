#include "client/scene/CtControl.h"

#include "client/app/CtClient.h"
#include "client/model/Settings.h"
#include "client/scene/inspector/CtDebugInspector.h"
#include "client/ui/CtUISystem.h"
#include "engine/basic/Key.h"
#include "engine/scene/Core.h"
#include "engine/script/CLuaScript.h"

namespace X7 {

namespace {

constexpr uint16_t kLastPickButton = Key::MouseLeft + 5;

}  // namespace

CtControl::CtControl() {
    if (GetOption().debug) m_pInspector = std::make_unique<CtDebugInspector>(*CtUISystem::GetInstance(), *this);
    gCore->m_onKey.Bind(this, &CtControl::OnKey);
    gCore->m_onClose.Bind(this, &CtControl::OnClose);
    BindMouse();
}

CtControl::~CtControl() = default;

bool CtControl::SetScript(CLuaScript* script) {
    const auto find = [script](const char* name) {
        return script ? script->GetState().GetTableFunction("control", name) : nullptr;
    };
    m_pKeyListener = find("KeyListener");
    m_pMouseMoveListener = find("MouseMoveListener");
    m_pScrollListener = find("ScrollListener");
    if (!script) BindMouse();
    if (m_pInspector) m_pInspector->ForgetLayout();
    return m_pKeyListener && m_pMouseMoveListener && m_pScrollListener;
}

void CtControl::BindMouse() {
    if (!gCore) return;
    gCore->m_onMouseMove.Bind(this, &CtControl::OnMouseMove);
    gCore->m_onWheel.Bind(this, &CtControl::OnWheel);
}

bool CtControl::OnKey(Vector2i position, uint16_t key, bool down) {
    if (down) OnHotKey(position, key);
    return CallHook(m_pKeyListener, position.x, position.y, key, down).IsTrue();
}

void CtControl::OnHotKey(Vector2i position, uint16_t key) {
    if (key == Key::Escape) OnClose();
    if (!m_pInspector) return;
    switch (key) {
        case Key::F1: return m_pInspector->ToggleCameraWindow();
        case Key::F2: return m_pInspector->ToggleLightWindow();
        case Key::F3: return m_pInspector->ToggleObjectWindow();
        case Key::F8: return m_pInspector->ToggleFullScreen();
        case Key::F9: return m_pInspector->ReloadLayout();
    }
    if (key >= Key::MouseLeft && key <= kLastPickButton) m_pInspector->OnPick(position);
}

bool CtControl::OnMouseMove(Vector2i position, Vector2i movement) {
    return CallHook(m_pMouseMoveListener, position.x, position.y, movement.x, movement.y).IsTrue();
}

bool CtControl::OnWheel(Vector2i position, float steps) {
    return CallHook(m_pScrollListener, position.x, position.y, steps).IsTrue();
}

bool CtControl::OnClose() {
    if (gClient) gClient->RequestExit(true);
    return true;
}

}  // namespace X7

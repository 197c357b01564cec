// What the window makes of the desktop's events. Any call on the receiver may close the window.

#include "engine/basic/IEventReceiver.h"
#include "engine/basic/SysWindow.h"

namespace X7 {
namespace {

using Type = platform::Event::Type;

uint16_t KeyOf(platform::MouseButton button) {
    switch (button) {
        case platform::MouseButton::Left: return Key::MouseLeft;
        case platform::MouseButton::Right: return Key::MouseRight;
        case platform::MouseButton::Middle: return Key::MouseMiddle;
        case platform::MouseButton::Extra: break;
    }
    return Key::MouseExtra;
}

}  // namespace

void SysWindow::_OnEvent(const platform::Event& event) {
    switch (event.type) {
        case Type::Close:
            if (m_pReceiver) m_pReceiver->OnClose();
            break;
        case Type::Moved:
            if (!_IsFullScreen()) m_vPosition = {m_pWindow->GetPosition().x, m_pWindow->GetPosition().y};
            break;
        case Type::Resized: _OnResized(); break;
        case Type::Minimized: m_bMinimized = true; break;
        case Type::Restored:
        case Type::FocusGained:
            m_bMinimized = false;
            _OnResized();
            break;
        case Type::FocusLost:
            m_bComposing = false;
            if (_IsFullScreen() && !m_pWindow->HasFocus()) m_pWindow->Minimize();
            break;
        default: _OnInput(event);
    }
}

void SysWindow::_OnInput(const platform::Event& event) {
    switch (event.type) {
        case Type::MouseMove: _OnMouseMove({event.x, event.y}); break;
        case Type::MouseButton:
            if (event.down && event.button == platform::MouseButton::Left) m_pWindow->Focus();
            // A window that opens under the pointer is clicked before it sees any move.
            if (m_vMouse != Vector2i(event.x, event.y)) _OnMouseMove({event.x, event.y});
            if (m_pReceiver) m_pReceiver->OnKey(m_vMouse, KeyOf(event.button), event.down);
            break;
        case Type::Wheel:
            if (m_pReceiver) m_pReceiver->OnWheel(m_vMouse, event.wheel);
            break;
        case Type::Key: _OnKey(event); break;
        case Type::Text: _OnText(event.text); break;
        case Type::Composition: m_bComposing = !event.text.empty(); break;
        default: break;
    }
}

void SysWindow::_OnMouseMove(Vector2i position) {
    const Vector2i movement = m_bMouseKnown ? position - m_vMouse : Vector2i();
    m_vMouse = position;
    m_bMouseKnown = true;
    if (m_pReceiver) m_pReceiver->OnMouseMove(position, movement);
}

void SysWindow::_OnKey(const platform::Event& event) {
    const uint16_t key = event.scanCode;
    // Alt, its combinations and F10 belong to the desktop. A key held from before Alt must still come up.
    const bool isDesktopKey = event.alt || key == Key::LeftAlt || key == Key::RightAlt || key == Key::F10;
    if (isDesktopKey && (event.down || !m_heldKeys[key])) return;

    // While composing, keys such as Enter and Backspace are the input method's.
    const bool down = event.down && !m_bComposing;
    m_heldKeys[key] = down;
    if (m_pReceiver) m_pReceiver->OnKey(m_vMouse, key, down);
}

void SysWindow::_OnText(std::u16string_view text) {
    m_bComposing = false;
    for (char16_t character : text) {
        if (character >= u' ' && m_pReceiver) m_pReceiver->OnChar(character);
    }
}

void SysWindow::_OnResized() {
    if (m_bMinimized || _IsFullScreen()) return;
    // Events for the window's own changes arrive late, so only the present size counts.
    const Vector2i size(m_pWindow->GetClientSize().x, m_pWindow->GetClientSize().y);
    if (size == m_vSize) return;
    m_vSize = size;
    OnClientResized();
    _ReportSize();
}

}  // namespace X7

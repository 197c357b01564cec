// Operates a UI as a player would, through the events that the window sends.
#pragma once

#include "engine/ui/UIRoot.h"

namespace test {

// Copies the client's skin into the current folder, where LoadSkin = "ui/skin" finds it.
void InstallSkin();
// Loads the body of a "UI" node, given in UTF-8, where ';' ends a line.
bool LoadUIText(X7::UIRoot& ui, std::string_view text);
X7::Vector2i CenterOf(const X7::UIArea& area);

class UIDriver {
public:
    // The receiver is the UI, or the kernel in front of it.
    explicit UIDriver(X7::IEventReceiver& receiver) : m_receiver(receiver) {}

    // These return whether the event was consumed.
    bool MoveTo(X7::Vector2i position);
    bool Press(uint16_t key = X7::Key::MouseLeft) { return m_receiver.OnKey(m_vPointer, key, true); }
    bool Release(uint16_t key = X7::Key::MouseLeft) { return m_receiver.OnKey(m_vPointer, key, false); }
    bool Wheel(float notches) { return m_receiver.OnWheel(m_vPointer, notches); }
    bool Tap(uint16_t key, uint16_t modifier = X7::Key::None);
    bool Click(X7::Vector2i position, uint16_t button = X7::Key::MouseLeft);
    bool Click(const X7::UIArea& area, uint16_t button = X7::Key::MouseLeft) { return Click(CenterOf(area), button); }

    void Drag(X7::Vector2i from, X7::Vector2i to);
    void Type(std::u16string_view text);

private:
    X7::IEventReceiver& m_receiver;
    X7::Vector2i m_vPointer;
};

}  // namespace test

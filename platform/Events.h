// The one event queue of the process. The run loop and the engine window both pump it; each event goes to the handler
// of its window, whoever pumps.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

enum class MouseButton { Left, Right, Middle, Extra };

struct Event {
    enum class Type {
        Close,
        Moved,    // x, y
        Resized,  // x, y: the client size
        Minimized,
        Restored,
        FocusGained,
        FocusLost,
        MouseMove,    // x, y
        MouseButton,  // x, y, button, down
        Wheel,        // wheel: notches, forward is positive
        Key,          // scanCode, down, alt; a held key repeats
        Text,         // text
        Composition,  // text: what the input method is composing; empty when it has finished
    };

    Type type = Type::Close;
    int x = 0;
    int y = 0;
    MouseButton button = MouseButton::Left;
    // PC set 1, plus 0x80 for the extended keys.
    uint8_t scanCode = 0;
    bool down = false;
    bool alt = false;
    float wheel = 0;
    std::u16string text;
};

using EventHandler = std::function<void(const Event&)>;

// An empty handler removes the window's entry. A handler may do that, or pump, from inside an event.
void SetEventHandler(uint32_t windowId, EventHandler handler);

// Delivers every waiting event. Main thread only.
void PumpEvents();
// For a toolkit with a queue of its own: every PumpEvents() calls this too.
void SetForeignPump(void (*pump)());

// The request to end the program, from PostQuit() or from the desktop. It stays set until cleared, so the top-level
// loop sees it whoever pumped.
void PostQuit();
bool IsQuitPosted();
void ClearQuit();

}  // namespace platform

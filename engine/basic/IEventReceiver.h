// Whatever takes the window's input: the kernel and the UI. A handler returns whether it consumed the event.
// Positions are pixels from the top left of the client area.
#pragma once

#include <cstdint>

#include "engine/basic/Key.h"
#include "engine/basic/Vector.h"

namespace X7 {

class IEventReceiver {
public:
    virtual ~IEventReceiver() = default;

    virtual bool OnChar(char16_t /*character*/) { return false; }
    // Mouse buttons are keys too. A held key repeats its "down".
    virtual bool OnKey(Vector2i /*position*/, uint16_t /*key*/, bool /*down*/) { return false; }
    virtual bool OnMouseMove(Vector2i /*position*/, Vector2i /*movement*/) { return false; }
    // One notch away from the player is 1.
    virtual bool OnWheel(Vector2i /*position*/, float /*steps*/) { return false; }
    virtual void OnResize(Vector2i /*clientSize*/) {}
    // The player asked to close the window. It stays open until someone calls Close.
    virtual bool OnClose() { return false; }
};

}  // namespace X7

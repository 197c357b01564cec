// What all of the client's windows agree on: what a click is, how they fade, and that a widget which the layout lacks
// is simply left out. Every function here takes null.
#pragma once

#include "engine/basic/Key.h"
#include "engine/basic/String.h"
#include "engine/basic/Vector.h"

namespace X7 {

class UIArea;
class UIButton;
class UICaptionedArea;

// In seconds.
inline constexpr float kAtOnce = 0;
inline constexpr float kFade = 0.15f;

// All but Enter need the pointer inside the widget.
enum class ClickRule {
    LeftRelease,
    LeftPress,
    // The release of the left button, or of either Enter key.
    LeftOrEnter,
    // The release of any key or button but the right one.
    AnyButRight,
};

bool IsClick(const UIArea* widget, Vector2i position, uint16_t key, bool pressed,
             ClickRule rule = ClickRule::LeftRelease);

constexpr bool IsEnterKey(uint16_t key) {
    return key == Key::Enter || key == Key::NumpadEnter;
}

// The codes set aside for the mouse, which are a few more than it has buttons.
constexpr bool IsMouseCode(uint16_t key) {
    return key >= Key::MouseLeft - 1 && key <= Key::MouseExtra + 3;
}

// Ready-made handlers.
bool ConsumeAllKeys(UIArea* widget, Vector2i position, uint16_t key, bool pressed);
bool ConsumeMouseKeys(UIArea* widget, Vector2i position, uint16_t key, bool pressed);
bool AcceptDigitsOnly(UIArea* input, char16_t character);

void SetShown(UIArea* widget, bool shown, float fade = kAtOnce);
void ShowInFront(UIArea* widget, float fade = kAtOnce);
// Whether a toggle should hide it rather than show it.
bool IsOpen(const UIArea* widget);

void SetWidgetText(UICaptionedArea* widget, String text);
String GetWidgetText(const UICaptionedArea* widget);
// A tick, or the latch of a tab or a sticky button.
void SetPressed(UIButton* button, bool pressed);
// A button that is not usable is disabled and receives no events.
void SetUsable(UIButton* button, bool usable);

}  // namespace X7

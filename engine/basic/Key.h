// The engine's key codes: the scan codes of a PC keyboard, with 0x80 added for its extended keys, and the mouse
// buttons. They name a key's place, not the character on it; scripts use the same numbers.
#pragma once

#include <cstdint>

namespace X7::Key {

inline constexpr int kCount = 256;

// clang-format off
enum : uint16_t {
    None = 0,
    Escape = 0x01, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0, Minus, Equals,
    Backspace = 0x0E, Tab, Q, W, E, R, T, Y, U, I, O, P, LeftBracket, RightBracket,
    Enter = 0x1C, LeftControl, A, S, D, F, G, H, J, K, L, Semicolon, Apostrophe, Grave,
    LeftShift = 0x2A, Backslash, Z, X, C, V, B, N, M, Comma, Period, Slash, RightShift,
    NumpadMultiply = 0x37, LeftAlt, Space, CapsLock, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10,
    ScrollLock = 0x46, Numpad7, Numpad8, Numpad9, NumpadMinus, Numpad4, Numpad5, Numpad6, NumpadPlus,
    Numpad1 = 0x4F, Numpad2, Numpad3, Numpad0, NumpadPeriod,
    F11 = 0x57, F12,

    NumpadEnter = 0x9C, RightControl,
    NumpadDivide = 0xB5,
    RightAlt = 0xB8,
    NumLock = 0xC5,
    Home = 0xC7, Up, PageUp,
    Left = 0xCB,
    Right = 0xCD,
    End = 0xCF, Down, PageDown, Insert, Delete,

    MouseLeft = 240, MouseRight, MouseMiddle, MouseExtra,
};
// clang-format on

constexpr bool IsMouseButton(uint16_t key) {
    return key >= MouseLeft && key <= MouseExtra;
}

}  // namespace X7::Key

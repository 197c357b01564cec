#include "platform/Events.h"

#include <array>
#include <map>
#include <optional>

#include <SDL.h>

#include "platform/Text.h"

namespace platform {
namespace {

using Type = Event::Type;

bool g_quitPosted = false;
void (*g_foreignPump)() = nullptr;

std::map<uint32_t, EventHandler>& Handlers() {
    static auto* const handlers = new std::map<uint32_t, EventHandler>;
    return *handlers;
}

constexpr auto kScanCodes = [] {
    std::array<uint8_t, SDL_NUM_SCANCODES> codes{};
    // Keys whose codes count up from `first`.
    const auto run = [&codes](uint8_t first, std::initializer_list<SDL_Scancode> keys) {
        for (SDL_Scancode key : keys) codes[key] = first++;
    };
#define K(name) SDL_SCANCODE_##name
    run(0x01, {K(ESCAPE), K(1), K(2), K(3), K(4), K(5), K(6), K(7), K(8), K(9), K(0), K(MINUS), K(EQUALS)});
    run(0x0E, {K(BACKSPACE), K(TAB), K(Q), K(W), K(E), K(R), K(T), K(Y), K(U), K(I), K(O), K(P), K(LEFTBRACKET)});
    run(0x1B, {K(RIGHTBRACKET), K(RETURN), K(LCTRL), K(A), K(S), K(D), K(F), K(G), K(H), K(J), K(K), K(L)});
    run(0x27, {K(SEMICOLON), K(APOSTROPHE), K(GRAVE), K(LSHIFT), K(BACKSLASH), K(Z), K(X), K(C), K(V), K(B), K(N)});
    run(0x32, {K(M), K(COMMA), K(PERIOD), K(SLASH), K(RSHIFT), K(KP_MULTIPLY), K(LALT), K(SPACE), K(CAPSLOCK)});
    run(0x3B, {K(F1), K(F2), K(F3), K(F4), K(F5), K(F6), K(F7), K(F8), K(F9), K(F10), K(PAUSE), K(SCROLLLOCK)});
    run(0x47, {K(KP_7), K(KP_8), K(KP_9), K(KP_MINUS), K(KP_4), K(KP_5), K(KP_6), K(KP_PLUS), K(KP_1), K(KP_2)});
    run(0x51, {K(KP_3), K(KP_0), K(KP_PERIOD)});
    run(0x56, {K(NONUSBACKSLASH), K(F11), K(F12)});
    run(0x9C, {K(KP_ENTER), K(RCTRL)});
    run(0xB5, {K(KP_DIVIDE)});
    run(0xB7, {K(PRINTSCREEN), K(RALT)});
    run(0xC5, {K(NUMLOCKCLEAR)});
    run(0xC7, {K(HOME), K(UP), K(PAGEUP)});
    run(0xCB, {K(LEFT)});
    run(0xCD, {K(RIGHT)});
    run(0xCF, {K(END), K(DOWN), K(PAGEDOWN), K(INSERT), K(DELETE)});
    run(0xDB, {K(LGUI), K(RGUI), K(APPLICATION)});
#undef K
    return codes;
}();

MouseButton ToButton(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return MouseButton::Extra;
    }
}

std::optional<Event> Translate(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE: return Event{.type = Type::Close};
        case SDL_WINDOWEVENT_MOVED: return Event{.type = Type::Moved, .x = event.data1, .y = event.data2};
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Event{.type = Type::Resized, .x = event.data1, .y = event.data2};
        case SDL_WINDOWEVENT_MINIMIZED: return Event{.type = Type::Minimized};
        case SDL_WINDOWEVENT_RESTORED: return Event{.type = Type::Restored};
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Event{.type = Type::FocusGained};
        case SDL_WINDOWEVENT_FOCUS_LOST: return Event{.type = Type::FocusLost};
        default: return std::nullopt;
    }
}

std::optional<Event> Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT: return Translate(event.window);
        case SDL_MOUSEMOTION: return Event{.type = Type::MouseMove, .x = event.motion.x, .y = event.motion.y};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return Event{.type = Type::MouseButton,
                         .x = event.button.x,
                         .y = event.button.y,
                         .button = ToButton(event.button.button),
                         .down = event.type == SDL_MOUSEBUTTONDOWN};
        case SDL_MOUSEWHEEL:
            if (event.wheel.preciseY == 0) return std::nullopt;
            return Event{.type = Type::Wheel, .wheel = event.wheel.preciseY};
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (kScanCodes[event.key.keysym.scancode] == 0) return std::nullopt;
            return Event{.type = Type::Key,
                         .scanCode = kScanCodes[event.key.keysym.scancode],
                         .down = event.type == SDL_KEYDOWN,
                         .alt = (event.key.keysym.mod & KMOD_ALT) != 0};
        case SDL_TEXTINPUT: return Event{.type = Type::Text, .text = Utf8ToUtf16(event.text.text)};
        case SDL_TEXTEDITING: return Event{.type = Type::Composition, .text = Utf8ToUtf16(event.edit.text)};
        default: return std::nullopt;
    }
}

}  // namespace

void SetEventHandler(uint32_t windowId, EventHandler handler) {
    if (handler) {
        Handlers()[windowId] = std::move(handler);
    } else {
        Handlers().erase(windowId);
    }
}

void SetForeignPump(void (*pump)()) {
    g_foreignPump = pump;
}

void PumpEvents() {
    if (g_foreignPump) g_foreignPump();
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    for (SDL_Event native; SDL_PollEvent(&native);) {
        if (native.type == SDL_QUIT) PostQuit();
        const std::optional<Event> event = Translate(native);
        if (!event) continue;
        // Every translated kind keeps its window id in the same place.
        const auto entry = Handlers().find(native.window.windowID);
        if (entry == Handlers().end()) continue;
        const EventHandler handler = entry->second;
        handler(*event);
    }
}

void PostQuit() {
    g_quitPosted = true;
}

bool IsQuitPosted() {
    return g_quitPosted;
}

void ClearQuit() {
    g_quitPosted = false;
}

}  // namespace platform

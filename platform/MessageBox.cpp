#include "platform/MessageBox.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>

#include <SDL_messagebox.h>

#include "platform/Text.h"

namespace platform {
namespace {

std::atomic<bool> g_disabled = false;

constexpr SDL_MessageBoxButtonData kOk[] = {
    {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, int(BoxAnswer::Ok), "OK"}};
constexpr SDL_MessageBoxButtonData kYesNoCancel[] = {
    {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, int(BoxAnswer::Yes), "Yes"},
    {0, int(BoxAnswer::No), "No"},
    {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, int(BoxAnswer::Cancel), "Cancel"}};

std::optional<BoxAnswer> Ask(const std::string& title, const std::string& text,
                             std::span<const SDL_MessageBoxButtonData> buttons) {
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_WARNING | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .title = title.c_str(),
                                 .message = text.c_str(),
                                 .numbuttons = static_cast<int>(buttons.size()),
                                 .buttons = buttons.data()};
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) return std::nullopt;
    return static_cast<BoxAnswer>(pressed < 0 ? buttons.back().buttonid : pressed);
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

BoxAnswer ShowMessageBox(std::string_view title, std::string_view text, BoxButtons buttons) {
    const std::string utf8Title = GbkToUtf8(title);
    const std::string utf8Text = GbkToUtf8(text);
    const bool okOnly = buttons == BoxButtons::Ok;
    // Standard error keeps the text after the box has gone, and where no box can be shown.
    std::fprintf(stderr, "%s: %s\n", utf8Title.c_str(), utf8Text.c_str());
    if (!g_disabled && HasDisplay()) {
        const auto answer = okOnly ? Ask(utf8Title, utf8Text, kOk) : Ask(utf8Title, utf8Text, kYesNoCancel);
        if (answer) return *answer;
        std::fputs("The message box cannot be shown on this display.\n", stderr);
    }
    return okOnly ? BoxAnswer::Ok : BoxAnswer::No;
}

void DisableMessageBoxes() {
    g_disabled = true;
}

bool HasDisplay() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

}  // namespace platform

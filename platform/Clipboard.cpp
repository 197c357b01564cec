#include "platform/Clipboard.h"

#include <memory>

#include <SDL.h>

#include "platform/Display.h"
#include "platform/Text.h"

namespace platform {

// The connection to the display stays open afterwards: on X11 the copied text lives in this process.
bool SetClipboardText(std::string_view text) {
    return ConnectDisplay() && SDL_SetClipboardText(GbkToUtf8(text).c_str()) == 0;
}

std::optional<std::string> GetClipboardText() {
    if (!ConnectDisplay()) return std::nullopt;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (!text || *text == '\0') return std::nullopt;
    return Utf8ToGbk(text.get());
}

}  // namespace platform

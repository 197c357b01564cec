// The desktop's clipboard, as GBK text. Without a display there is none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

bool SetClipboardText(std::string_view text);
std::optional<std::string> GetClipboardText();

}  // namespace platform

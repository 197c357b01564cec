// The desktop's clipboard as engine strings. Without one it reads empty and takes nothing.
#pragma once

#include "engine/basic/String.h"
#include "platform/Clipboard.h"

namespace X7 {

inline String GetClipboardText() {
    return platform::GetClipboardText().value_or("");
}
inline void SetClipboardText(std::string_view text) {
    platform::SetClipboardText(text);
}

}  // namespace X7

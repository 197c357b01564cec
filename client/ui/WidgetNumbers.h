// Numbers that stand in labels and inputs. Both functions take null.
#pragma once

#include <charconv>
#include <optional>

#include "client/ui/WidgetRules.h"

namespace X7 {

// Nothing unless the whole text is a 32-bit number.
inline std::optional<int32_t> GetWidgetNumber(const UICaptionedArea* widget) {
    const String text = GetWidgetText(widget);
    const char* end = text.c_str() + text.GetLength();
    int32_t number = 0;
    const auto parsed = std::from_chars(text.c_str(), end, number);
    return parsed.ec == std::errc() && parsed.ptr == end ? std::optional(number) : std::nullopt;
}

inline void SetWidgetNumber(UICaptionedArea* widget, int32_t number) {
    SetWidgetText(widget, String::Formatted("%d", number));
}

}  // namespace X7

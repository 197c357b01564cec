// The texts that the player reads, from the table "text". Their IDs have names in TextID.h.
//
//     X7_UpperFadeMsg(TableText(TextID::ItemReceived, name, count));
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <variant>

#include "zumi/Utility/GUtString.h"

namespace X7 {

// A number or a text of any kind, for the length of one call.
struct FormatArgument {
    template <std::integral Number>
    FormatArgument(Number number) : value(static_cast<int64_t>(number)) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const char* text) : value(std::string_view(text ? text : "")) {}
    template <std::convertible_to<std::string_view> Characters>
    requires std::is_class_v<Characters> FormatArgument(const Characters& text) : value(std::string_view(text)) {}

    std::variant<int64_t, double, std::string_view> value;
};

// Fills "%d", "%s" or "%1%" and "%2%". It never throws: spare arguments are dropped and spare placeholders stay empty.
GUtString FormatText(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// As the table has it. A missing text is reported and empty.
GUtString TableText(int32_t id);

template <class... Arguments>
GUtString TableText(int32_t id, const Arguments&... arguments) {
    return FormatText(TableText(id), {arguments...});
}

}  // namespace X7

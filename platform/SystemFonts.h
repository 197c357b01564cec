// The fonts installed on this machine.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The file of the font that the program's packages install. It has the Chinese characters.
inline constexpr char kStandardFontFile[] = "wqy-microhei.ttc";

// The path of the installed font file of that name, in any letter case; empty when there is none.
std::string FindSystemFont(std::string_view fileName);

}  // namespace platform

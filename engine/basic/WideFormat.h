// printf for 16-bit text, which the C library lacks here.
#pragma once

#include <cstdarg>
#include <string>

namespace X7 {

// "%s" and "%c" take wide text; "%S" and "%hs" take GBK.
std::u16string FormatWide(std::u16string_view format, va_list arguments);

}  // namespace X7

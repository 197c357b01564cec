// Text in a buffer of its own, for the crash handler, which cannot trust the heap. What does not fit is dropped.
#pragma once

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string_view>

template <size_t Capacity>
class GUtFixedText {
public:
    constexpr GUtFixedText(std::string_view text = {}) { Append(text); }

    constexpr void Append(std::string_view bytes) {
        const size_t count = std::min(bytes.size(), Capacity - 1 - m_uSize);
        std::copy_n(bytes.begin(), count, m_acText + m_uSize);
        m_acText[m_uSize += count] = '\0';
    }

    [[gnu::format(printf, 2, 3)]] void AppendFormat(const char* format, ...) {
        va_list arguments;
        va_start(arguments, format);
        const int count = std::vsnprintf(m_acText + m_uSize, Capacity - m_uSize, format, arguments);
        va_end(arguments);
        m_uSize = std::min(m_uSize + std::max(count, 0), Capacity - 1);
    }

    const char* c_str() const { return m_acText; }
    std::string_view View() const { return {m_acText, m_uSize}; }
    operator std::string_view() const { return View(); }

private:
    char m_acText[Capacity] = {};
    size_t m_uSize = 0;
};

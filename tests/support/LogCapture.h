// Collects what is written to the main log while it lives, assertions included.
#pragma once

#include <string>
#include <string_view>

#include "zumi/Utility/GUtLog.h"

namespace test {

class LogCapture {
public:
    LogCapture() {
        debug_out.SetTextCallback([this](const char* text) { m_text += text; });
    }
    ~LogCapture() { debug_out.SetTextCallback(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::string& Text() const { return m_text; }
    bool Contains(std::string_view text) const { return m_text.find(text) != std::string::npos; }
    void Clear() { m_text.clear(); }

private:
    std::string m_text;
};

}  // namespace test

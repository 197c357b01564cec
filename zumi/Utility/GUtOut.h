// Console output: the half of the log that needs no file. The file routines report through `console_out`.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "zumi/Utility/GUtCriticalSection.h"

// The first argument of DisplayMsg.
inline constexpr bool kShowBox = true;
inline constexpr bool kNoBox = false;

class GUtOut {
public:
    static constexpr size_t BUFFER_LENGTH = 256;
    using TextCallback = std::function<void(const char* text)>;

    virtual ~GUtOut() = default;

    GUtOut& operator<<(std::string_view text);
    GUtOut& operator<<(const char* text) { return *this << std::string_view(text ? text : "(NULL)"); }
    GUtOut& operator<<(char character) { return *this << std::string_view(&character, 1); }
    GUtOut& operator<<(double value) { return *this << std::to_string(value); }
    GUtOut& operator<<(std::integral auto value) { return *this << std::to_string(value); }

    // Writes the line "title text".
    [[gnu::format(printf, 4, 5)]] void DisplayMsg(bool showBox, const char* title, const char* format, ...);

    // Receives "title:text" from DisplayMsg; on a GUtLog, everything that is written.
    void SetTextCallback(TextCallback callback) { m_textCallback = std::move(callback); }
    // There is no debugger channel here; the flag is only remembered.
    void SetDebuggerOutput(bool on) { m_bDebuggerOutput = on; }
    bool IsDebuggerOutput() const { return m_bDebuggerOutput; }
    virtual void Flush();

protected:
    // Called with the lock held.
    virtual void Write(std::string_view text);

    mutable GUtCriticalSection m_lock;
    TextCallback m_textCallback;

private:
    bool m_bDebuggerOutput = true;
};

// Built on first use and never destroyed, so that static objects can report until the very end.
GUtOut& GUtConsoleOut();
inline GUtOut& console_out = GUtConsoleOut();

// How the engine speaks up: its report file "engine.rep", its information box and its assertions. Any thread may.
#pragma once

#include <atomic>

namespace X7 {

// Adds a line to the report. A run's first line empties the file, in the working directory.
[[gnu::format(printf, 1, 2)]] void Log(const char* format, ...);
// Starts the report afresh, in the present working directory.
void OpenLog();

[[gnu::format(printf, 1, 2)]] void InfoBox(const char* format, ...);

// True when the user wants the debugger. Cancel clears `enabled`.
bool AssertBox(const char* message, unsigned line, const char* file, std::atomic<bool>& enabled);
void ReportAssertion(const char* message, unsigned line, const char* file, std::atomic<bool>& enabled);

}  // namespace X7

// Reports the message unless the condition holds. The program goes on, so the caller must still handle the case.
#define X7_ASSERT(condition, message)                                                                     \
    do {                                                                                                  \
        static std::atomic<bool> siteEnabled = true;                                                      \
        if (siteEnabled && !(condition)) ::X7::ReportAssertion(message, __LINE__, __FILE__, siteEnabled); \
    } while (false)

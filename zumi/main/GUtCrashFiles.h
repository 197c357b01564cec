// Writes the two crash files. It runs after the crash, so it uses no heap and takes no lock.
#pragma once

#include <optional>
#include <string_view>

#include "platform/Crash.h"

struct GUtCrashTexts {
    std::string_view buildDate;
    std::string_view version;
    std::string_view system;
    std::string_view assertion;
    // Absent when there is no error log.
    std::optional<std::string_view> errorLog;
};

// One compressed block, as GUtFile reads it.
bool GUtWriteCallStackFile(const char* nativePath, const platform::Crash& crash, const GUtCrashTexts& texts);

// Plain text: the registers, the frames and the module map.
bool GUtWriteDumpFile(const char* nativePath, const platform::Crash& crash);

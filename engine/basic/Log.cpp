#include "engine/basic/Log.h"

#include <mutex>
#include <optional>

#include "platform/Debugger.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"

namespace X7 {
namespace {

struct Report {
    std::mutex lock;
    std::optional<platform::File> file;

    void Open() { file.emplace("engine.rep", platform::File::Mode::Write); }
};

// Never destroyed, since the destructors of globals may still report.
Report& TheReport() {
    static Report& report = *new Report;
    return report;
}

}  // namespace

void OpenLog() {
    const std::lock_guard lock(TheReport().lock);
    TheReport().Open();
}

void Log(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string line = platform::VPrintf(format, arguments) + " \n";
    va_end(arguments);

    Report& report = TheReport();
    const std::lock_guard lock(report.lock);
    if (!report.file) report.Open();
    if (*report.file && report.file->Write(line)) report.file->Flush();
}

void InfoBox(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    platform::ShowMessageBox("Information", platform::VPrintf(format, arguments));
    va_end(arguments);
}

bool AssertBox(const char* message, unsigned line, const char* file, std::atomic<bool>& enabled) {
    const std::string text = platform::Printf("File: '%s'\nLine: %u\n\n%s\n\nBreak into code?", file, line, message);
    const platform::BoxAnswer answer =
        platform::ShowMessageBox("Assert Failed!", text, platform::BoxButtons::YesNoCancel);
    if (answer == platform::BoxAnswer::Cancel) enabled = false;
    return answer == platform::BoxAnswer::Yes;
}

void ReportAssertion(const char* message, unsigned line, const char* file, std::atomic<bool>& enabled) {
    Log("[ASSERT]  %s", message);
    Log("    %s (Line: %u)", file, line);
    if (AssertBox(message, line, file, enabled)) platform::BreakIntoDebugger();
}

}  // namespace X7

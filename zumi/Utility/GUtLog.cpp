#include "zumi/Utility/GUtLog.h"

#include <utility>

#include "platform/Gbk.h"
#include "platform/MessageBox.h"
#include "platform/Terminal.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtTime.h"

using platform::File;
using platform::TerminalColor;

namespace {

std::string WithoutExtension(std::string_view name) {
    const size_t last = platform::gbk::FindLastOf(name, "./\\");
    const bool hasExtension = last != platform::gbk::npos && name[last] == '.';
    return std::string(hasExtension ? name.substr(0, last) : name);
}

void ShowBoxWhenAsked(bool showBox, const char* title, const char* text) {
    if (showBox) platform::ShowMessageBox(title, text);
}

TerminalColor ColorOf(GUtLogType type) {
    if (type == GUtLogType::Error) return TerminalColor::Red;
    return type == GUtLogType::Warning ? TerminalColor::Yellow : TerminalColor::Default;
}

}  // namespace

void GUtLog::Sink::Open(const std::string& name, File::Mode mode) {
    path = name;
    file = File(path, mode);
    // The console, not the log: reporting there would open this file again.
    if (!file && !failureReported) console_out << "GUtLog: can't open log file " << path << '\n';
    failureReported = !file;
}

void GUtLog::Sink::Write(std::string_view text) {
    file.Write(text);
    file.Flush();
}

GUtLog::GUtLog(std::string_view name) : m_strName(WithoutExtension(name)), m_displayHook(ShowBoxWhenAsked) {}

// va_start must stand in the variadic function itself.
#define DISPLAY_WITH_ARGUMENTS(showBox, type, end)         \
    va_list arguments;                                     \
    va_start(arguments, format);                           \
    Display(showBox, type, end, title, format, arguments); \
    va_end(arguments)

void GUtLog::DisplayMsg(bool showBox, const char* title, const char* format, ...) {
    DISPLAY_WITH_ARGUMENTS(showBox, GUtLogType::Info, GUtLineEnd::Close);
}

void GUtLog::DisplayMsg(bool showBox, GUtLineEnd end, const char* title, const char* format, ...) {
    DISPLAY_WITH_ARGUMENTS(showBox, GUtLogType::Info, end);
}

void GUtLog::DisplayMsg(bool showBox, GUtLogType type, const char* title, const char* format, ...) {
    DISPLAY_WITH_ARGUMENTS(showBox, type, GUtLineEnd::Close);
}

void GUtLog::DisplayMsg(bool showBox, GUtLogType type, GUtLineEnd end, const char* title, const char* format, ...) {
    DISPLAY_WITH_ARGUMENTS(showBox, type, end);
}

void GUtLog::Error(const char* title, const char* format, ...) {
    DISPLAY_WITH_ARGUMENTS(kNoBox, GUtLogType::Error, GUtLineEnd::Close);
}

void GUtLog::Warning(const char* title, const char* format, ...) {
    DISPLAY_WITH_ARGUMENTS(kNoBox, GUtLogType::Warning, GUtLineEnd::Close);
}

#undef DISPLAY_WITH_ARGUMENTS

void GUtLog::Display(bool showBox, GUtLogType type, GUtLineEnd end, const char* title, const char* format,
                     va_list arguments) {
    if (!title || !format) {
        DisplayMsg(kShowBox, "GUtLog::DisplayMsg() error !", "argument 'title' or 'describe' can't be NULL !!");
        return;
    }
    std::string text = platform::VPrintf(format, arguments);
    if (!GUtCheck(text.size() < LOG_BUFFER_SIZE - 1, "::strlen( m_caOutputBuf ) < LOG_BUFFER_SIZE - 1")) {
        text.resize(platform::gbk::FloorBoundary(text, LOG_BUFFER_SIZE - 1));
    }
    const std::string line = title + (' ' + text) + (end == GUtLineEnd::Close ? "\n" : "");

    const _SetCriticalSection guard(m_lock);
    // The files come first: a box may wait for ever, or the player may kill the program over it.
    const bool colored = m_bConsoleEcho && ColorOf(type) != TerminalColor::Default;
    if (colored) platform::SetTerminalColor(ColorOf(type));
    Write(line);
    if (colored) platform::SetTerminalColor(TerminalColor::Default);
    if (type != GUtLogType::Info) WriteKindLine(type, line);
    if (m_displayHook) m_displayHook(showBox, title, text.c_str());
}

void GUtLog::Write(std::string_view text) {
    if (m_textCallback) m_textCallback(std::string(text).c_str());
    if (m_bConsoleEcho && m_iMessageLevel <= kConsoleLevel) {
        GUtOut::Write(text);
        GUtOut::Flush();
    }
    Sink& main = SinkOf(GUtLogType::Info);
    if (!main.enabled) return;
    if (!main.file) main.Open(GetFileName(GUtLogType::Info), File::Mode::Write);
    if (main.IsFull()) {
        main.Open(m_strName + '_' + std::to_string(m_iRollCounter) + ".log", File::Mode::Write);
        m_iRollCounter = m_iRollCounter < kHighestRollNumber ? m_iRollCounter + 1 : 0;
    }
    main.Write(text);
}

void GUtLog::WriteKindLine(GUtLogType type, const std::string& line) {
    Sink& sink = SinkOf(type);
    if (!sink.enabled) return;
    if (!sink.file || sink.IsFull()) sink.Open(GetFileName(type), File::Mode::Write);
    GUtString time;
    GUtGetTimeString(time);
    sink.Write(time.Str() + " : " + line);
}

void GUtLog::SetFileName(std::string_view name, bool deleteOld, bool openNow, bool resetCounter) {
    const _SetCriticalSection guard(m_lock);
    Sink& main = SinkOf(GUtLogType::Info);
    const bool wasOpen = static_cast<bool>(main.file);
    CloseFiles();
    if (wasOpen && deleteOld) platform::RemoveFile(main.path);

    m_strName = WithoutExtension(name);
    if (!openNow) return;
    main.Open(GetFileName(GUtLogType::Info), File::Mode::Append);
    if (resetCounter) m_iRollCounter = 0;
}

std::string GUtLog::GetFileName(GUtLogType type) const {
    static constexpr const char* kSuffixes[] = {".log", "Er0.log", "Wr0.log", "Sd0.log"};
    const _SetCriticalSection guard(m_lock);
    return m_strName + kSuffixes[static_cast<size_t>(type)];
}

void GUtLog::CloseFiles() {
    const _SetCriticalSection guard(m_lock);
    for (Sink& sink : m_sinks) sink.file.Close();
}

GUtLog::DisplayHook GUtLog::SetDisplayHook(DisplayHook hook) {
    const _SetCriticalSection guard(m_lock);
    return std::exchange(m_displayHook, std::move(hook));
}

void GUtLog::SetFileOutput(bool on, bool alsoKinds) {
    const _SetCriticalSection guard(m_lock);
    SinkOf(GUtLogType::Info).enabled = on;
    if (alsoKinds) SinkOf(GUtLogType::Warning).enabled = SinkOf(GUtLogType::Error).enabled = on;
}

void GUtLog::SetErrorFileOutput(bool on) {
    const _SetCriticalSection guard(m_lock);
    SinkOf(GUtLogType::Error).enabled = on;
}

void GUtLog::SetConsoleEcho(bool on) {
    const _SetCriticalSection guard(m_lock);
    m_bConsoleEcho = on;
}

void GUtLog::SetMessageLevel(int level) {
    const _SetCriticalSection guard(m_lock);
    m_iMessageLevel = level;
}

void GUtLog::Flush() {
    const _SetCriticalSection guard(m_lock);
    SinkOf(GUtLogType::Info).file.Flush();
    GUtOut::Flush();
}

GUtLog& GUtMainLog() {
    static GUtLog* const log = new GUtLog("debug_out");
    return *log;
}

GUtLog& GUtNetworkLog() {
    static GUtLog* const log = new GUtLog("gnw_debug_out");
    return *log;
}

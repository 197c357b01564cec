#include "zumi/main/GUtBugReport.h"

#include <cinttypes>

#include "platform/FileSystem.h"
#include "platform/Gbk.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtFile.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtPath.h"
#include "zumi/Utility/GUtSystem.h"
#include "zumi/Utility/GUtTime.h"
#include "zumi/main/GMnVersion.h"
#include "zumi/main/GUtCrashFiles.h"
#include "zumi/main/GUtMachineInfo.h"

namespace {

constexpr const char* kRule = "-----------------------------------------------------------";
constexpr const char* kDefaultLogName = "bug_report";
constexpr size_t kMaxCallStackText = 4095;
constexpr size_t kErrorLogExcerpt = 512;
constexpr int kSecondsForTheReport = 30;
constexpr int kSecondsForTheBox = 300;

using FileName = GUtFixedText<400>;
using SystemText = GUtFixedText<4096>;

// Everything that the crash files need is kept outside the heap, with paths already resolved.
struct Settings {
    GUtFixedText<256> notice{
        "The below data has been saved to file - '%s', \r\nplease send this file to Dravo Inc., Thank you!"};
    GUtFixedText<32> version{"??.??.??"};
    FileName nativeName{kDefaultLogName};
    GUtFixedText<4096> nativeErrorLog;
    GUtFixedText<201> directory;
    // Empty until a crash has been written.
    FileName nativeCallStackFile;
    void (*systemHook)(GUtString&) = nullptr;
    void (*preReportHook)() = nullptr;
    bool minidumps = false;
};
constinit Settings g_settings;

SystemText DescribeSystem() {
    SystemText text;
    text.AppendFormat("OS: %s\r\n%s\r\n%s\r\n%s\r\n\r\n", GUtOSVersion().GetName(),
                      GUtGetCpuIdText(GUtCpuIdInfo()).c_str(), GUtGetMemoryText().c_str(),
                      GUtDiskInfo(g_settings.directory, platform::GetCurrentDiskSpace()).GetText().c_str());
    if (g_settings.systemHook) {
        GUtString extended(text.View());
        g_settings.systemHook(extended);
        text = SystemText(extended + "\r\n");
    }
    return text;
}

FileName CrashFileName(const char* extension) {
    const std::tm t = GUtGetLocalTime();
    FileName name = g_settings.nativeName;
    name.AppendFormat("_%d%02d%02d-%02d%02d%02d%s", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                      t.tm_sec, extension);
    return name;
}

GUtString Notice() {
    const std::string file = platform::Utf8ToName(g_settings.nativeCallStackFile);
    GUtString notice(g_settings.notice.View());
    // The escapes come first, so that a backslash in the path stays what it is.
    notice.Replace("\\n", "\n");
    notice.Replace("\\r", "\r");
    notice.Replace("%s", file.empty() ? file : platform::AbsolutePath(file));
    return notice;
}

GUtBugReportContent Describe(const platform::CrashFault& fault, std::span<const platform::StackFrame> frames,
                             std::string_view errorLog) {
    GUtBugReportContent content{.latestLog = GUtString(errorLog)};
    content.description.Format("Illegal memory %s at address 0x%" PRIX64, fault.isWrite ? "write" : "read",
                               fault.address);
    const std::vector<platform::Symbol> symbols = platform::LookUpSymbols(frames);
    if (symbols.empty()) return content;
    // The faulting place is the symbol; the stack begins with its caller.
    content.symbol = symbols.front();
    for (const platform::Symbol& symbol : std::span(symbols).subspan(1)) {
        std::string line = "    " + symbol.name;
        if (!symbol.file.empty()) line += "   (File: " + symbol.file + "  line: " + symbol.line + ')';
        line += "\r\n";
        if (content.callStack.Length() + line.size() > kMaxCallStackText) break;
        content.callStack += line;
    }
    return content;
}

void Publish(const char* title, const GUtString& text) {
    // The log before the clipboard, which needs the display and may never answer.
    debug_out.Error(title, "%s", text.c_str());
    GUtSetClipboardText(text.c_str());
    GUtMessageBox(text.c_str(), title);
}

void OnCrash(const platform::Crash& crash) {
    platform::LimitCrashHandling(kSecondsForTheReport);
    const SystemText system = DescribeSystem();
    GUtCrashTexts texts{GMnGetBuildDate(), g_settings.version, system, GUtGetLastAssertion()};
    char excerpt[kErrorLogExcerpt];
    const int excerptSize = platform::ReadFileTail(g_settings.nativeErrorLog.c_str(), excerpt);
    if (excerptSize >= 0) texts.errorLog.emplace(excerpt, excerptSize);

    const FileName callStackFile = CrashFileName(".er");
    if (GUtWriteCallStackFile(callStackFile.c_str(), crash, texts)) g_settings.nativeCallStackFile = callStackFile;
    if (g_settings.minidumps) GUtWriteDumpFile(CrashFileName(".dmp").c_str(), crash);

    // The files are safe. The rest needs the heap and goes as far as it gets.
    if (g_settings.preReportHook) g_settings.preReportHook();
    const GUtString text = GUtBugReportText(Describe(crash.fault, crash.frames, texts.errorLog.value_or("")));
    platform::LimitCrashHandling(kSecondsForTheBox);
    Publish("Access Violation", text);
}

void CompareWithProgram(const char* what, const GUtString& fileName, const GUtString& stored, const char* own) {
    if (stored == own) return;
    debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "_GUtBugReport::Load error !",
                         "the %s of this callstack file - %s is %s then EXE file(%s/%s)", what, fileName.c_str(),
                         stored < GUtString(own) ? "older" : "newer", stored.c_str(), own);
}

bool ReadText(GUtFile& file, GUtString& text) {
    return !(file >> text).HasFailed();
}

template <class Record>
bool ReadRecord(GUtFile& file, Record& record) {
    return file.Read(&record, sizeof record) == sizeof record;
}

}  // namespace

void GUtBugReportInit(bool minidumps) {
    g_settings.minidumps = minidumps;
    g_settings.directory = {platform::CurrentDirectory()};
    // The first conversion reads the time zone, which allocates.
    GUtGetLocalTime();
    if (!platform::InstallCrashHandler(OnCrash)) console_out << '\a';
}

void GUtBugReportSetNotice(std::string_view notice) {
    g_settings.notice = notice;
}

void GUtBugReportSetVersion(std::string_view version) {
    g_settings.version = version;
}

void GUtBugReportSetLogName(const char* name) {
    const GUtString namePart = GUtPath(name ? name : kDefaultLogName).GetName();
    g_settings.nativeName = {platform::NameToUtf8(platform::gbk::Truncate(namePart, 199))};
}

void GUtBugReportSetErrorLogName(const char* name) {
    g_settings.nativeErrorLog = {name ? platform::NativePath(name + std::string(".log")) : ""};
}

void GUtBugReportSetSystemHook(void (*hook)(GUtString&)) {
    g_settings.systemHook = hook;
}

void GUtBugReportSetPreReportHook(void (*hook)()) {
    g_settings.preReportHook = hook;
}

GUtString GUtBugReportText(const GUtBugReportContent& content, GUtBugReportSections sections) {
    GUtString text;
    const auto add = [&text](const char* before, std::string_view value, const char* after) {
        if (!value.empty()) ((text += before) += value) += after;
    };
    if (sections.notice) add("\r\n", Notice(), "\r\n\r\n\r\n");
    add("", kRule, "\r\n");
    add("", content.description, "\r\n\r\n");
    add("Symbol: ", content.symbol.name, "\r\n");
    add("File: ", content.symbol.file, "\r\n");
    add("Line: ", content.symbol.line, "\r\n");
    text += "\r\n";
    add("Call Stacks:\r\n", content.callStack, "\r\n");
    if (sections.build) text.AppendFormat("Build Date: %s, Ver: %s\r\n", GMnGetBuildDate(), g_settings.version.c_str());
    if (sections.system) add("\r\nSystem Infomation: \r\n", DescribeSystem(), "");
    add("", kRule, "\r\n");
    add("Lastest Log Info:\r\n", content.latestLog, "\r\n");
    return text += kRule;
}

bool _GUtBugReport::Load(const GUtString& fileName) {
    *this = {};
    GUtFile file(fileName, GUtFile::MODE_READ | GUtFile::MODE_BINARY | GUtFile::MODE_COMPRESS);
    if (!ReadText(file, m_strBuildDate) || !ReadText(file, m_strVersion)) return false;
    CompareWithProgram("build date", fileName, m_strBuildDate, GMnGetBuildDate());
    CompareWithProgram("version", fileName, m_strVersion, g_settings.version.c_str());
    if (!ReadText(file, m_strSystem) || !ReadRecord(file, m_fault) || !ReadRecord(file, m_registers)) return false;

    for (uint8_t more = 0; ReadRecord(file, more) && more;) {
        platform::StackFrame frame;
        if (!ReadRecord(file, frame)) return false;
        if (m_frames.size() < platform::Crash::kMaxFrames) m_frames.push_back(frame);
    }
    if (!ReadText(file, m_strAssertion)) return false;
    if (!ReadText(file, m_strErrorLog)) m_strErrorLog.Empty();
    return true;
}

void GUtBugReportShow(const GUtString& fileName) {
    _GUtBugReport report;
    if (!report.Load(fileName)) return;
    GUtBugReportContent content = Describe(report.m_fault, report.m_frames, report.m_strErrorLog);
    const bool asserted = !report.m_strAssertion.IsEmpty();
    if (asserted) {
        content.description = report.m_strAssertion;
        content.symbol = {};
    }
    const GUtString text = GUtBugReportText(content, {.build = false, .notice = false, .system = false}) +
                           "\r\n\r\nBuild Date: " + report.m_strBuildDate + ", Ver: " + report.m_strVersion +
                           "\r\n\r\nSystem Infomation: \r\n" + report.m_strSystem;
    Publish(asserted ? "Assertion Fail !" : "Access Violation !", text);
}

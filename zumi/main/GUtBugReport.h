// The report after an illegal memory access: a call-stack file (".er"), a dump (".dmp"), and a readable text for the
// log, the clipboard and a box. The process then ends with status 1.
#pragma once

#include <string_view>
#include <vector>

#include "platform/Crash.h"
#include "zumi/Utility/GUtString.h"

void GUtBugReportInit(bool minidumps);

// Texts longer than their setting are cut. "%s" in the notice becomes the path of the call-stack file.
void GUtBugReportSetNotice(std::string_view notice);
void GUtBugReportSetVersion(std::string_view version);
// The crash files take this path's name part and lie in the current directory. Null restores "bug_report".
void GUtBugReportSetLogName(const char* name);
// The log whose end the report quotes, without ".log".
void GUtBugReportSetErrorLogName(const char* name);
// The hook appends to the system text.
void GUtBugReportSetSystemHook(void (*hook)(GUtString& text));
void GUtBugReportSetPreReportHook(void (*hook)());

struct GUtBugReportContent {
    GUtString description;
    platform::Symbol symbol;
    GUtString callStack;
    GUtString latestLog;
};

struct GUtBugReportSections {
    bool build = true;
    bool notice = true;
    bool system = true;
};

GUtString GUtBugReportText(const GUtBugReportContent& content, GUtBugReportSections sections = {});

// A call-stack file, read back.
struct _GUtBugReport {
    // A file from another build or version is reported, and loaded all the same.
    bool Load(const GUtString& fileName);

    GUtString m_strBuildDate;
    GUtString m_strVersion;
    GUtString m_strSystem;
    platform::CrashFault m_fault;
    platform::CrashRegisters m_registers{};
    std::vector<platform::StackFrame> m_frames;
    GUtString m_strAssertion;
    GUtString m_strErrorLog;
};

// Shows the report of a call-stack file.
void GUtBugReportShow(const GUtString& fileName);

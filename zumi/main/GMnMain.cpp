#include "zumi/main/GMnMain.h"

#include <utility>

#include "platform/FileSystem.h"
#include "platform/Gbk.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtPath.h"
#include "zumi/Utility/GUtSystem.h"
#include "zumi/Utility/GUtTime.h"
#include "zumi/main/GMnApp.h"
#include "zumi/main/GUtBugReport.h"
#include "zumi/network/GNwNetwork.h"

namespace gbk = platform::gbk;

namespace {

constexpr const char* kProgressTitle = "GMnMain:";
constexpr const char* kFailureTitle = "GDsMain::GDsMain() error !!";

}  // namespace

GMnMain::GMnMain(GMnVersion version) : m_version(std::move(version)) {}

GMnMain::~GMnMain() {
    GMnMain::Shutdown();
}

GUtString GMnMain::AsDirectory(std::string_view directory) {
    if (directory.empty()) return ".\\";
    const bool endsInSeparator = gbk::FindLastOf(directory, "/\\") == directory.size() - 1;
    return GUtString(directory) + (endsInSeparator ? "" : "\\");
}

bool GMnMain::SplitCommandLine(std::string_view commandLine, GMnStartup startup) {
    std::vector<GUtString> parameters;
    for (std::string_view word : gbk::Split(commandLine, " \r\n")) {
        if (!word.empty()) parameters.emplace_back(word);
    }
    return GDsMain(parameters, startup);
}

bool GMnMain::GDsMain(const std::vector<GUtString>& parameters, GMnStartup startup) {
    GUtSeedRand(static_cast<uint32_t>(GUtGetTime()));
    if (!parameters.empty()) m_strProgramName = GUtPath(parameters.front()).GetName();
    if (startup.openLogs) OpenLogs(startup.startNetwork);
    ShowIdentity();
    if (startup.installBugReport) InstallBugReport();
    return (!startup.readConfiguration || ReadConfiguration()) && (!startup.startNetwork || StartNetwork());
}

void GMnMain::OpenLogs(bool alsoNetwork) const {
    const std::tm today = GUtGetLocalTime();
    GUtString name = m_strProgramName;
    name.AppendFormat("%02d%02d%02d.log", today.tm_mon + 1, today.tm_mday, today.tm_year % 100);
    platform::CreateDirectories(m_strLogDirectory);
    debug_out.SetFileName(m_strLogDirectory + name, true);
    if (!alsoNetwork) return;
    gnw_debug_out.SetFileName(m_strLogDirectory + "gds_" + name);
    gnw_debug_out.SetConsoleEcho(false);
}

void GMnMain::ShowIdentity() {
    const std::string title = "-Program Identity:" + std::string(48, '-') + '\n';
    debug_out.DisplayMsg(kNoBox, title.c_str(), "%s, ver. %s \n Last Build: %s, %s \n Comment: %s\n%s\n",
                         m_strProgramName.c_str(), m_version.ToString().c_str(), GMnGetBuildDate(), GMnGetBuildTime(),
                         m_version.m_strComment.c_str(), std::string(66, '-').c_str());
}

void GMnMain::InstallBugReport() const {
    GUtBugReportInit(true);
    GUtBugReportSetVersion(m_version.ToString());
    GUtBugReportSetLogName((m_strLogDirectory + m_strProgramName).c_str());
    const std::string errorLog = debug_out.GetFileName(GUtLogType::Error);
    GUtBugReportSetErrorLogName(errorLog.substr(0, errorLog.rfind('.')).c_str());
    debug_out.DisplayMsg(kNoBox, kProgressTitle, "BugReport system initialized.");
}

bool GMnMain::ReadConfiguration() {
    // Without an extension the encrypted form is tried before the plain one.
    const GUtString name = m_strConfigDirectory + m_strProgramName;
    if (!m_configuration._Parse(name)) {
        debug_out.DisplayMsg(kShowBox, kFailureTitle, "Load config file - %s fail !!", name.c_str());
        return false;
    }
    debug_out.DisplayMsg(kNoBox, kProgressTitle, "Config file - %s loaded.", name.c_str());
    return true;
}

bool GMnMain::StartNetwork() {
    m_bNetworkStarted = GNwNetwork::Initialize();
    if (m_bNetworkStarted) {
        debug_out.DisplayMsg(kNoBox, kProgressTitle, "Network system initialized.");
    } else {
        debug_out.DisplayMsg(kShowBox, kFailureTitle, "GNwNetwork initialize fail !");
    }
    return m_bNetworkStarted;
}

bool GMnMain::InitializeApp(GMnApp* app, bool owns) {
    if (!GUtCheck(app, "pApp")) return false;
    m_pApp = app;
    app->SetMain(this);
    if (!app->Initialize()) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "GMnMain::InitializeApp() error !", "OnParseConfig() fail !");
        m_pApp = nullptr;
        return false;
    }
    if (owns && m_pOwnedApp.get() != app) m_pOwnedApp.reset(app);
    return true;
}

void GMnMain::AppRun(float rate, bool forceFastTimer) {
    if (m_pApp) {
        m_pApp->Run(rate, forceFastTimer);
    } else {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "GMnMain::AppRun() error !", "App is not initialized !");
    }
}

void GMnMain::Shutdown() {
    m_pOwnedApp.reset();
    if (std::exchange(m_bNetworkStarted, false)) GNwNetwork::Cleanup();
}

void GMnShowLastError(bool showBox) {
    const platform::SystemError error = platform::LastFileError();
    debug_out.DisplayMsg(showBox, "Display WindowAPI Last Error ", "Error Code: %d, Error Msg: %s", error.code,
                         error.text.c_str());
}

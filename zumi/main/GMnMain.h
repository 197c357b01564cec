// The owner of start-up and shut-down. The entry sets its directories, then calls GDsMain(), InitializeApp(), AppRun()
// and Shutdown().
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "zumi/Utility/GUtConfiguration.h"
#include "zumi/Utility/GUtWeak.h"
#include "zumi/main/GMnVersion.h"

class GMnApp;

struct GMnStartup {
    bool openLogs = true;
    bool readConfiguration = true;
    bool installBugReport = true;
    bool startNetwork = true;
};

class GMnMain : public GUtWeakTarget {
public:
    enum Type { GMN_MAINTYPE_CONSOLE, GMN_MAINTYPE_WINDOW };

    explicit GMnMain(GMnVersion version);
    ~GMnMain() override;
    GMnMain(const GMnMain&) = delete;
    GMnMain& operator=(const GMnMain&) = delete;

    virtual Type MainType() const { return GMN_MAINTYPE_CONSOLE; }

    // The first parameter is the program's path, which names the program, its logs and its configuration file.
    bool GDsMain(const std::vector<GUtString>& parameters, GMnStartup startup = {});
    // GDsMain() with the words of a text.
    bool SplitCommandLine(std::string_view commandLine, GMnStartup startup = {});
    // With `owns`, a success hands the application over; after a failure it is still the caller's.
    virtual bool InitializeApp(GMnApp* app, bool owns);
    // Returns when the application quits.
    void AppRun(float rate, bool forceFastTimer = false);
    virtual void Shutdown();
    // Logs the banner.
    virtual void ShowIdentity();

    void SetLogDirectory(std::string_view directory) { m_strLogDirectory = AsDirectory(directory); }
    void SetConfigDirectory(std::string_view directory) { m_strConfigDirectory = AsDirectory(directory); }
    void SetTableDirectory(std::string_view directory) { m_strTableDirectory = AsDirectory(directory); }
    const GUtString& GetLogDirectory() const { return m_strLogDirectory; }
    const GUtString& GetConfigDirectory() const { return m_strConfigDirectory; }
    const GUtString& GetTableDirectory() const { return m_strTableDirectory; }

    const GUtString& GetProgramName() const { return m_strProgramName; }
    const GMnVersion& GetVersion() const { return m_version; }
    GUtConfiguration& GetConfiguration() { return m_configuration; }
    GMnApp* GetApp() const { return m_pApp; }

private:
    static GUtString AsDirectory(std::string_view directory);

    void OpenLogs(bool alsoNetwork) const;
    void InstallBugReport() const;
    bool ReadConfiguration();
    bool StartNetwork();

    GUtString m_strLogDirectory = ".\\";
    GUtString m_strConfigDirectory = ".\\";
    GUtString m_strTableDirectory = ".\\";
    GUtString m_strProgramName = "Unknown";
    GUtConfiguration m_configuration;
    GMnVersion m_version;
    GUtWeak<GMnApp> m_pApp;
    std::unique_ptr<GMnApp> m_pOwnedApp;
    bool m_bNetworkStarted = false;
};

// Logs the calling thread's last system error.
void GMnShowLastError(bool showBox);

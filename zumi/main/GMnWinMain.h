// The main object of a program with windows. The events of its application's windows arrive here.
#pragma once

#include "platform/Events.h"
#include "zumi/main/GMnMain.h"

class GMnWindow;

class GMnWinMain : public GMnMain {
public:
    // Without a class name the window class is named after the program. A process has one such object.
    explicit GMnWinMain(GMnVersion version, const char* className = nullptr);
    ~GMnWinMain() override;

    static GMnWinMain* GetWinMain() { return m_pWinMain; }

    Type MainType() const override { return GMN_MAINTYPE_WINDOW; }
    // Start-up, from the arguments of main().
    bool Initialize(int argc, const char* const* argv, GMnStartup startup = {});
    void Shutdown() override;
    // The application has the first look. A close that it leaves ends the window and the run loop.
    virtual void WndProc(GMnWindow& window, const platform::Event& event);

    bool IsStarted() const { return m_bStarted; }
    const GUtString& GetClassName() const { return m_strClassName; }

private:
    static inline GMnWinMain* m_pWinMain = nullptr;

    GUtString m_strClassName;
    bool m_bStarted = false;
};

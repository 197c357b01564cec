// An application with up to four plain windows of its own.
#pragma once

#include <array>
#include <memory>

#include "platform/Window.h"
#include "zumi/main/GMnApp.h"

inline constexpr int GMN_MAX_WINDOWS = 4;

struct GMnWindowInfo {
    void Set(const char* caption, int x, int y, int width, int height, bool fullScreen, platform::WindowFrame style);

    // Of the client area.
    platform::Window::Placement m_placement{.clientSize = {640, 480}};
    GUtString m_strCaption;
    bool m_bFullScreen = false;
};

class GMnWindow : public GMnWindowInfo {
public:
    bool Create(platform::EventHandler handler);
    void Destroy() { m_pWindow.reset(); }
    // It takes the frame away or gives it back; the window keeps its place and size.
    void SetFullScreen(bool on);

    // Null until it is created.
    platform::Window* GetWindow() const { return m_pWindow.get(); }

private:
    platform::Window::Placement CurrentPlacement() const;

    std::unique_ptr<platform::Window> m_pWindow;
};

class GMnWinApp : public GMnApp {
public:
    using GMnApp::GMnApp;

    bool IsWindowApp() const override { return true; }
    // It needs a started GMnWinMain.
    virtual bool CreateAppWindow(int index, const GMnWindowInfo& info);
    // The first look at each event of these windows; true takes it.
    virtual bool MsgProc(GMnWindow& /*window*/, const platform::Event& /*event*/) { return false; }

    GMnWindow& GetAppWindow(int index) { return m_windows.at(index); }

private:
    std::array<GMnWindow, GMN_MAX_WINDOWS> m_windows;
};

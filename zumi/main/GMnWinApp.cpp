#include "zumi/main/GMnWinApp.h"

#include "zumi/Utility/GUtAssert.h"
#include "zumi/main/GMnWinMain.h"

void GMnWindowInfo::Set(const char* caption, int x, int y, int width, int height, bool fullScreen,
                        platform::WindowFrame style) {
    m_strCaption = caption;
    GUtCheck(m_strCaption.Length() < 256, "::strlen( pcCaption ) < 256");
    m_placement = {{x, y}, {width, height}, style};
    m_bFullScreen = fullScreen;
}

bool GMnWindow::Create(platform::EventHandler handler) {
    if (m_bFullScreen) m_placement.position = {};
    m_pWindow = platform::Window::Create({.title = m_strCaption, .placement = CurrentPlacement()}, std::move(handler));
    if (!m_pWindow) return false;
    m_pWindow->Show();
    if (m_bFullScreen) m_pWindow->Focus();
    return true;
}

void GMnWindow::SetFullScreen(bool on) {
    if (on == m_bFullScreen) return;
    m_bFullScreen = on;
    if (!m_pWindow) return;
    m_pWindow->Place({m_pWindow->GetPosition(), m_pWindow->GetClientSize(), CurrentPlacement().frame});
    m_pWindow->Show();
}

platform::Window::Placement GMnWindow::CurrentPlacement() const {
    return {m_placement.position, m_placement.clientSize,
            m_bFullScreen ? platform::WindowFrame::Borderless : m_placement.frame};
}

bool GMnWinApp::CreateAppWindow(int index, const GMnWindowInfo& info) {
    if (!GetMain()) return false;
    const GUtWeak<GMnWinMain> main = dynamic_cast<GMnWinMain*>(GetMain());
    if (!GUtCheck(main, "GetMain()->MainType() == GMnMain::GMN_MAINTYPE_WINDOW") || !main->IsStarted()) return false;
    if (!GUtCheck(index >= 0 && index < GMN_MAX_WINDOWS, "iIdx >=0 && iIdx < GMN_MAX_WINDOWS")) return false;

    GMnWindow& window = m_windows[index];
    static_cast<GMnWindowInfo&>(window) = info;
    return window.Create([main, &window](const platform::Event& event) {
        if (main) main->WndProc(window, event);
    });
}

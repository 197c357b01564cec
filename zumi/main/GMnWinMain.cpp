#include "zumi/main/GMnWinMain.h"

#include "platform/Text.h"
#include "zumi/Utility/GUtAssert.h"
#include "zumi/main/GMnWinApp.h"

GMnWinMain::GMnWinMain(GMnVersion version, const char* className)
    : GMnMain(std::move(version)), m_strClassName(className) {
    GUtCheck(!m_pWinMain, "m_pWinMain == NULL");
    m_pWinMain = this;
}

GMnWinMain::~GMnWinMain() {
    if (m_pWinMain == this) m_pWinMain = nullptr;
}

bool GMnWinMain::Initialize(int argc, const char* const* argv, GMnStartup startup) {
    std::vector<GUtString> parameters;
    for (int i = 0; i < argc; ++i) parameters.emplace_back(platform::Utf8ToName(argv[i]));
    if (!GDsMain(parameters, startup)) return false;
    if (m_strClassName.IsEmpty()) m_strClassName = GetProgramName();
    m_bStarted = true;
    return true;
}

void GMnWinMain::Shutdown() {
    GMnMain::Shutdown();
    m_bStarted = false;
}

void GMnWinMain::WndProc(GMnWindow& window, const platform::Event& event) {
    auto* app = dynamic_cast<GMnWinApp*>(GetApp());
    if (app && app->MsgProc(window, event)) return;
    if (event.type != platform::Event::Type::Close) return;
    window.Destroy();
    platform::PostQuit();
}

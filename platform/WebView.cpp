#include "platform/WebView.h"

#include <algorithm>

#include <dlfcn.h>

#include "platform/FileSystem.h"
#include "platform/Gbk.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "platform/webview/WebModule.h"

namespace platform {
namespace {

// X11 keeps positions and sizes in 16 bits.
constexpr int kMaxExtent = 16384;

bool g_disabled = false;
const WebModule* g_module = nullptr;
// Kept for the module, which may load much later.
std::string g_cookieSite;
std::string g_cookies;

void HandOverCookies() {
    for (std::string_view cookie : gbk::Split(g_cookies, ";")) {
        const size_t equals = gbk::FindFirstOf(cookie, "=");
        if (equals == gbk::npos) continue;
        g_module->setCookie(GbkToUtf8(g_cookieSite).c_str(), GbkToUtf8(cookie.substr(0, equals)).c_str(),
                            GbkToUtf8(cookie.substr(equals + 1)).c_str());
    }
}

// The module stays loaded: GTK cannot be started twice.
bool LoadModule() {
    const std::string program = NativePath(ProgramPath());
    void* library = dlopen((program.substr(0, program.rfind('/')) + "/WebView.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto open = reinterpret_cast<decltype(&OpenWebModule)>(library ? dlsym(library, "OpenWebModule") : nullptr);
    g_module = open ? open() : nullptr;
    if (!g_module) return false;
    SetForeignPump(g_module->pump);
    HandOverCookies();
    return true;
}

}  // namespace

std::unique_ptr<WebView> WebView::Create(uint64_t parent, std::function<void()> onLoaded) {
    if (parent == 0 || g_disabled) return nullptr;
    static const bool loaded = LoadModule();
    if (!loaded) return nullptr;

    std::unique_ptr<WebView> view(new WebView);
    view->m_onLoaded = std::move(onLoaded);
    const auto notify = [](void* context) { static_cast<WebView*>(context)->m_onLoaded(); };
    view->m_page = g_module->create(parent, notify, view.get());
    return view;
}

WebView::~WebView() {
    g_module->destroy(m_page);
}

void WebView::Move(Point position, Point size) {
    g_module->move(m_page, std::clamp(position.x, -kMaxExtent, kMaxExtent),
                   std::clamp(position.y, -kMaxExtent, kMaxExtent), std::clamp(size.x, 1, kMaxExtent),
                   std::clamp(size.y, 1, kMaxExtent));
}

void WebView::SetVisible(bool visible) {
    g_module->setVisible(m_page, visible);
}

void WebView::Navigate(std::string_view url) {
    g_module->navigate(m_page, GbkToUtf8(url).c_str());
}

std::optional<std::string> WebView::Evaluate(std::string_view script) {
    std::optional<std::string> value;
    const auto take = [](void* context, const char* text) {
        *static_cast<decltype(value)*>(context) = Utf8ToGbk(text);
    };
    g_module->evaluate(m_page, GbkToUtf8(script).c_str(), take, &value);
    return value;
}

void DisableWebViews() {
    g_disabled = true;
}

bool SetWebCookies(std::string_view site, std::string_view cookies) {
    if (!site.starts_with("http://") && !site.starts_with("https://")) return false;
    g_cookieSite = site;
    g_cookies = cookies;
    if (g_module) HandOverCookies();
    return true;
}

}  // namespace platform

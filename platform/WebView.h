// A web page inside one of our windows. The browser engine is a module beside the program, loaded at the first
// Create(), so start-up pays nothing for it. PumpEvents() keeps the pages running. Main thread only; texts are GBK.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Window.h"

namespace platform {

struct WebPage;

class WebView {
public:
    // `parent` is a Window's native ID. The view starts hidden, and must go before its parent does. Null without the
    // module, or off X11. A page may call any function of `window.external`; none does anything.
    static std::unique_ptr<WebView> Create(uint64_t parent, std::function<void()> onLoaded);
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    // Within the parent's client area.
    void Move(Point position, Point size);
    void SetVisible(bool visible);
    void Navigate(std::string_view url);
    // Runs JavaScript in the page and waits a few seconds for its value as a text. Empty when it throws.
    std::optional<std::string> Evaluate(std::string_view script);

private:
    WebView() = default;

    WebPage* m_page = nullptr;
    std::function<void()> m_onLoaded;
};

// From now on Create() answers null. For unattended runs, in which no browser may start.
void DisableWebViews();

// Gives the pages of one site the cookies "name=value;name=value;". They stay in memory and end with the process.
// False when `site` is no http or https address.
bool SetWebCookies(std::string_view site, std::string_view cookies);

}  // namespace platform

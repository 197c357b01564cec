// Each page is a GTK popup window that holds a web view and is made an X11 child of the program's window.
#include "platform/webview/WebModule.h"

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace platform {

struct WebPage {
    GtkWidget* window = nullptr;
    WebKitWebView* view = nullptr;
    WebModule::Notify onLoaded = nullptr;
    void* context = nullptr;
    // Held back until the cookies are in the store.
    std::optional<std::string> waitingUrl;
};

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPumpBudget = std::chrono::milliseconds(5);
constexpr auto kScriptTimeout = std::chrono::seconds(10);
constexpr const char* kExternalObject =
    "Object.defineProperty(window, 'external', {value: new Proxy({}, {get: () => function () {}})});";

WebKitWebContext* g_context = nullptr;
std::set<WebPage*> g_pages;
int g_cookiesOnTheirWay = 0;

Display* XDisplay() {
    return gdk_x11_get_default_xdisplay();
}

::Window XWindowOf(const WebPage& page) {
    return gdk_x11_window_get_xid(gtk_widget_get_window(page.window));
}

void Pump() {
    const Clock::time_point end = Clock::now() + kPumpBudget;
    while (g_main_context_iteration(nullptr, false) && Clock::now() < end) continue;
    if (g_cookiesOnTheirWay > 0) return;
    for (WebPage* page : g_pages) {
        if (page->waitingUrl) webkit_web_view_load_uri(page->view, page->waitingUrl->c_str());
        page->waitingUrl.reset();
    }
}

void SetCookie(const char* site, const char* name, const char* value) {
    g_autoptr(GUri) uri = g_uri_parse(site, G_URI_FLAGS_NONE, nullptr);
    if (!uri || !g_uri_get_host(uri)) return;
    // A domain without a leading dot means this host alone.
    SoupCookie* cookie = soup_cookie_new(name, value, g_uri_get_host(uri), "/", -1);
    soup_cookie_set_secure(cookie, g_str_equal(g_uri_get_scheme(uri), "https"));
    ++g_cookiesOnTheirWay;
    webkit_cookie_manager_add_cookie(
        webkit_web_context_get_cookie_manager(g_context), cookie, nullptr,
        [](GObject*, GAsyncResult*, void*) { --g_cookiesOnTheirWay; }, nullptr);
    soup_cookie_free(cookie);
}

void OnLoadChanged(WebKitWebView*, WebKitLoadEvent event, WebPage* page) {
    if (event == WEBKIT_LOAD_FINISHED) page->onLoaded(page->context);
}

// No window manager looks after a child window, so a click must bring the keyboard itself.
gboolean OnButtonPress(GtkWidget* view, GdkEventButton* event, WebPage* page) {
    XSetInputFocus(XDisplay(), XWindowOf(*page), RevertToParent, event->time);
    gtk_widget_grab_focus(view);
    return false;
}

WebKitWebView* CreateView() {
    auto* view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(g_context));
    // The game has the graphics card.
    webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(view),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    WebKitUserScript* script = webkit_user_script_new(kExternalObject, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(webkit_web_view_get_user_content_manager(view), script);
    webkit_user_script_unref(script);
    return view;
}

WebPage* Create(uint64_t parent, WebModule::Notify onLoaded, void* context) {
    auto* page = new WebPage{gtk_window_new(GTK_WINDOW_POPUP), CreateView(), onLoaded, context};
    g_pages.insert(page);
    g_signal_connect(page->view, "load-changed", G_CALLBACK(OnLoadChanged), page);
    g_signal_connect(page->view, "button-press-event", G_CALLBACK(OnButtonPress), page);
    gtk_container_add(GTK_CONTAINER(page->window), GTK_WIDGET(page->view));
    gtk_widget_show(GTK_WIDGET(page->view));
    gtk_widget_realize(page->window);
    XReparentWindow(XDisplay(), XWindowOf(*page), parent, 0, 0);
    return page;
}

void Destroy(WebPage* page) {
    g_pages.erase(page);
    g_signal_handlers_disconnect_by_data(page->view, page);
    gtk_widget_destroy(page->window);
    XSync(XDisplay(), false);
    delete page;
}

void Move(WebPage* page, int x, int y, int width, int height) {
    gtk_window_move(GTK_WINDOW(page->window), x, y);
    gtk_window_resize(GTK_WINDOW(page->window), width, height);
}

void SetVisible(WebPage* page, bool visible) {
    gtk_widget_set_visible(page->window, visible);
    XFlush(XDisplay());
}

void Navigate(WebPage* page, const char* url) {
    page->waitingUrl = url;
}

struct Evaluation {
    bool finished = false;
    std::optional<std::string> value;
};

void OnEvaluated(GObject* view, GAsyncResult* result, void* data) {
    const std::unique_ptr<std::shared_ptr<Evaluation>> share(static_cast<std::shared_ptr<Evaluation>*>(data));
    Evaluation& evaluation = **share;
    evaluation.finished = true;
    JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, nullptr);
    if (!value) return;
    g_autofree char* text = jsc_value_to_string(value);
    evaluation.value = text ? text : "";
    g_object_unref(value);
}

void Evaluate(WebPage* page, const char* script, WebModule::TakeText take, void* context) {
    // The answer may come after we have given up, so the callback holds a share of its own.
    const auto evaluation = std::make_shared<Evaluation>();
    webkit_web_view_evaluate_javascript(page->view, script, -1, nullptr, nullptr, nullptr, OnEvaluated,
                                        new std::shared_ptr<Evaluation>(evaluation));
    for (const Clock::time_point end = Clock::now() + kScriptTimeout; !evaluation->finished && Clock::now() < end;) {
        if (!g_main_context_iteration(nullptr, false)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (evaluation->value) take(context, evaluation->value->c_str());
}

}  // namespace
}  // namespace platform

const platform::WebModule* OpenWebModule() {
    using namespace platform;
    // The program's number formats must not follow the desktop's locale.
    gtk_disable_setlocale();
    gdk_set_allowed_backends("x11");
    if (!gtk_init_check(nullptr, nullptr)) return nullptr;
    gdk_x11_display_set_window_scale(gdk_display_get_default(), 1);
    // A parent that vanishes under a page must not end the program.
    gdk_x11_display_error_trap_push(gdk_display_get_default());
    // Nothing reaches the disk, the login cookie least of all.
    g_context = webkit_web_context_new_ephemeral();

    static constexpr WebModule kModule{Pump, SetCookie, Create, Destroy, Move, SetVisible, Navigate, Evaluate};
    return &kModule;
}

#include "platform/Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/Display.h"
#include "platform/Text.h"

namespace platform {
namespace {

constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;

struct Borders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

Borders GetBorders(SDL_Window* window) {
    Borders borders;
    SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &borders.bottom, &borders.right);
    return borders;
}

bool OpenDisplay() {
    // Closing the window is only a request to its owner, and the game is no reason to keep the desktop from its habits.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // Web pages are embedded as X11 child windows.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    return ConnectDisplay();
}

SDL_Window* CreateNativeWindow(const Window::Options& options, int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);

    const auto& [position, size, frame] = options.placement;
    uint32_t flags = SDL_WINDOW_HIDDEN;
    if (options.openGl) flags |= SDL_WINDOW_OPENGL;
    if (frame != WindowFrame::Caption) flags |= SDL_WINDOW_BORDERLESS;
    return SDL_CreateWindow(GbkToUtf8(options.title).c_str(), position.x, position.y, size.x, size.y, flags);
}

}  // namespace

std::unique_ptr<Window> Window::Create(const Options& options, EventHandler handler) {
    if (!OpenDisplay()) return nullptr;
    SDL_Window* native = CreateNativeWindow(options, options.samples);
    if (!native && options.samples > 1) native = CreateNativeWindow(options, 0);
    if (!native) return nullptr;

    std::unique_ptr<Window> window(new Window(native));
    if (options.placement.frame == WindowFrame::FullScreen) window->Place(options.placement);
    SetEventHandler(SDL_GetWindowID(native), std::move(handler));
    SDL_StartTextInput();
    return window;
}

Window::~Window() {
    SetEventHandler(SDL_GetWindowID(m_window), nullptr);
    DestroyGlContext();
    SDL_DestroyWindow(m_window);
}

void Window::SetTitle(std::string_view title) {
    SDL_SetWindowTitle(m_window, GbkToUtf8(title).c_str());
}

void Window::Place(const Placement& placement) {
    const bool fullScreen = placement.frame == WindowFrame::FullScreen;
    SDL_SetWindowFullscreen(m_window, 0);
    SDL_SetWindowBordered(m_window, placement.frame == WindowFrame::Caption ? SDL_TRUE : SDL_FALSE);

    // Covering the screen by hand first also works where no window manager grants full screen.
    const Point size = fullScreen ? GetScreenSize() : placement.clientSize;
    const Point position = fullScreen ? Point{} : placement.position;
    const Borders borders = GetBorders(m_window);
    SDL_SetWindowSize(m_window, size.x, size.y);
    SDL_SetWindowPosition(m_window, position.x + borders.left, position.y + borders.top);
    if (fullScreen) SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Show() {
    SDL_ShowWindow(m_window);
}

void Window::Focus() {
    SDL_RaiseWindow(m_window);
    // This also takes the keyboard back from an embedded child window.
    SDL_SetWindowInputFocus(m_window);
}

void Window::Minimize() {
    SDL_MinimizeWindow(m_window);
}

void Window::SetTextInputArea(Point position, Point size) {
    const SDL_Rect area{position.x, position.y, size.x, size.y};
    // SDL has one such area for the process, and setting it costs a message to the input method.
    static SDL_Rect current{};
    if (SDL_RectEquals(&area, &current)) return;
    current = area;
    SDL_SetTextInputRect(&area);
}

bool Window::HasFocus() const {
    return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

Point Window::GetPosition() const {
    Point client;
    SDL_GetWindowPosition(m_window, &client.x, &client.y);
    const Borders borders = GetBorders(m_window);
    return {client.x - borders.left, client.y - borders.top};
}

Point Window::GetClientSize() const {
    Point size;
    SDL_GetWindowSize(m_window, &size.x, &size.y);
    return size;
}

Point Window::GetFrameSize() const {
    const Borders borders = GetBorders(m_window);
    return {borders.left + borders.right, borders.top + borders.bottom};
}

uint64_t Window::GetNativeId() const {
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(m_window, &info) && info.subsystem == SDL_SYSWM_X11 ? info.info.x11.window : 0;
}

bool Window::CreateGlContext() {
    if (!m_glContext) m_glContext = SDL_GL_CreateContext(m_window);
    if (!m_glContext) return false;
    // The run loop paces the frames; waiting for the display as well would stall the network with it.
    SDL_GL_SetSwapInterval(0);
    return true;
}

void Window::DestroyGlContext() {
    if (m_glContext) SDL_GL_DeleteContext(m_glContext);
    m_glContext = nullptr;
}

void Window::MakeGlContextCurrent() {
    if (m_glContext) SDL_GL_MakeCurrent(m_window, m_glContext);
}

void Window::SwapBuffers() {
    if (m_glContext) SDL_GL_SwapWindow(m_window);
}

Point GetScreenSize() {
    SDL_DisplayMode mode{};
    if (OpenDisplay()) SDL_GetDesktopDisplayMode(0, &mode);
    return {mode.w, mode.h};
}

Point GetWorkAreaSize() {
    SDL_Rect area{};
    if (OpenDisplay()) SDL_GetDisplayUsableBounds(0, &area);
    return {area.w, area.h};
}

void ShowCursor(bool show) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

std::string LastWindowError() {
    return Utf8ToGbk(SDL_GetError());
}

}  // namespace platform

// A top-level window on the desktop, and an OpenGL context for it. Main thread only. Texts are GBK.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Events.h"

struct SDL_Window;

namespace platform {

struct Point {
    int x = 0;
    int y = 0;
};

enum class WindowFrame { Caption, Borderless, FullScreen };

class Window {
public:
    struct Placement {
        Point position;  // of the frame's top left corner
        Point clientSize;
        WindowFrame frame = WindowFrame::Caption;
    };

    struct Options {
        std::string_view title;
        Placement placement;
        bool openGl = false;
        int samples = 0;  // a wish: without such a pixel format the window is not multisampled
    };

    // The window starts hidden. Null on failure; LastWindowError says why.
    static std::unique_ptr<Window> Create(const Options& options, EventHandler handler);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetTitle(std::string_view title);
    // Full screen covers the primary screen without changing its mode, and ignores the position and the size.
    void Place(const Placement& placement);
    void Show();
    void Focus();
    void Minimize();
    // The input method puts its candidates beside this rectangle.
    void SetTextInputArea(Point position, Point size);

    bool HasFocus() const;
    Point GetPosition() const;
    Point GetClientSize() const;
    // What the frame adds to the client size.
    Point GetFrameSize() const;
    // The X11 window id, for embedding a child window.
    uint64_t GetNativeId() const;

    // An OpenGL 2.1 compatibility context with depth and stencil, made current. It needs Options::openGl.
    bool CreateGlContext();
    void DestroyGlContext();
    void MakeGlContextCurrent();
    void SwapBuffers();

private:
    explicit Window(SDL_Window* window) : m_window(window) {}

    SDL_Window* m_window;
    void* m_glContext = nullptr;
};

Point GetScreenSize();
// The screen less the desktop's own bars.
Point GetWorkAreaSize();
void ShowCursor(bool show);
std::string LastWindowError();

}  // namespace platform

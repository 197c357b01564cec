#include "engine/render/GLWindow.h"

#include "engine/render/IGraphics.h"

namespace X7 {

GLWindow::~GLWindow() {
    Close();
}

void GLWindow::BeginFrame() {
    SysWindow::BeginFrame();
    if (platform::Window* window = GetDesktopWindow()) window->MakeGlContextCurrent();
}

void GLWindow::EndFrame() {
    platform::Window* window = GetDesktopWindow();
    if (window && !IsMinimized()) window->SwapBuffers();
    SysWindow::EndFrame();
}

bool GLWindow::CreateContext() {
    platform::Window* window = GetDesktopWindow();
    if (!window || !GetGraphics() || !window->CreateGlContext()) return false;
    if (!GetGraphics()->AttachContext(GetSize())) {
        window->DestroyGlContext();
        return false;
    }
    m_pAttached = GetGraphics();
    return true;
}

void GLWindow::DestroyContext() {
    platform::Window* window = GetDesktopWindow();
    if (!window) return;
    window->MakeGlContextCurrent();
    if (m_pAttached) m_pAttached->DetachContext();
    m_pAttached = nullptr;
    window->DestroyGlContext();
}

void GLWindow::OnClientResized() {
    if (!m_pAttached) return;
    m_pAttached->SetViewport(GetSize());
    m_pAttached->SetProjection(Projection::Perspective);
}

}  // namespace X7

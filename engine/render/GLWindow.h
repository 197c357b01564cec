// The system window with an OpenGL context for its graphics device.
#pragma once

#include "engine/basic/SysWindow.h"

namespace X7 {

class GLWindow : public SysWindow {
public:
    ~GLWindow() override;

    void BeginFrame() override;
    void EndFrame() override;
    bool CreateContext() override;
    void DestroyContext() override;

protected:
    bool UsesOpenGl() const override { return true; }
    void OnClientResized() override;

private:
    // The device that has objects in the context.
    GUtWeak<IGraphics> m_pAttached;
};

}  // namespace X7

// The yardstick of the client's benchmark: a window of the client's size that draws two screens of blended texture.
#include <cstdlib>

#include "bench/ClientProbe.h"
#include "platform/Window.h"

namespace {

void SetUpTexture() {
    constexpr int kSize = 256;
    const std::vector<uint32_t> pixels(kSize * kSize, 0x80604020);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void DrawScreenQuad() {
    constexpr float kCorners[][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    glBegin(GL_QUADS);
    for (const auto& [u, v] : kCorners) {
        glTexCoord2f(u, v);
        glVertex2f(2 * u - 1, 2 * v - 1);
    }
    glEnd();
}

}  // namespace

int main() {
    const auto window = platform::Window::Create(
        {.title = "Bare", .placement = {.clientSize = {1024, 768}}, .openGl = true}, [](const platform::Event&) {});
    if (!window || !window->CreateGlContext()) return EXIT_FAILURE;
    window->Show();
    SetUpTexture();

    const auto drawFrame = [&window] {
        platform::PumpEvents();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        DrawScreenQuad();
        DrawScreenQuad();
        window->SwapBuffers();
    };
    drawFrame();
    glFinish();
    bench::ReportProbe(bench::SharedClock(), drawFrame);
}

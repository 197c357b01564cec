// A real window with a graphics device on the test's own display, and ways to look at what was drawn.
//
//     test::Screen screen({320, 240});
//     const Image frame = screen.Frame([&] { ui.Render(); });
//     EXPECT_TRUE(test::IsNear(frame.At(10, 10), {255, 0, 0}));
#pragma once

#include <functional>
#include <iosfwd>

#include "engine/render/GLGraphics.h"
#include "engine/render/GLWindow.h"
#include "engine/render/Image.h"

namespace test {

class Screen {
public:
    // It also copies the data set's shaders into the current folder.
    explicit Screen(X7::Vector2i size = {320, 240});

    // Clears, draws, and returns the pixels as they were just before the swap.
    X7::Image Frame(const std::function<void()>& draw);

    X7::GLWindow window;
    X7::GLGraphics graphics;
};

// Copies the data set's "Shaders" folder into the current one.
void InstallShaders();

// Creates the folders too. It serves to make textures as well as to keep a frame.
bool SavePng(const X7::Image& image, std::string_view path);
// Keeps the frame as screenshots/<name>.png in the build folder, for a person to look at.
void SaveScreenshot(const X7::Image& image, std::string_view name);

// Compares red, green and blue.
bool IsNear(X7::Color4ub actual, X7::Color4ub expected, int tolerance = 3);
// The pixels near that colour, in the whole image or from `topLeft` up to `bottomRight`.
int CountPixels(const X7::Image& image, X7::Color4ub color, int tolerance = 3);
int CountPixels(const X7::Image& image, X7::Vector2i topLeft, X7::Vector2i bottomRight, X7::Color4ub color,
                int tolerance = 3);

// Runs xdotool to its end, which sends real input through the display: Xdotool({"key", "Up"}).
bool Xdotool(std::vector<std::string> arguments);
// Pumps the window until the condition holds; false when it never does.
bool PumpUntil(X7::IWindow& window, const std::function<bool()>& condition);

}  // namespace test

namespace X7 {
// For GoogleTest's messages.
void PrintTo(const Color4ub& color, std::ostream* stream);
}  // namespace X7

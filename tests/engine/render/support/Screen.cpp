#include "tests/engine/render/support/Screen.h"

#include <chrono>
#include <cstdlib>
#include <ostream>
#include <stdexcept>
#include <thread>

#include <png.h>

#include "engine/basic/Path.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "tests/support/Sandbox.h"

namespace test {

using namespace X7;

Screen::Screen(Vector2i size) {
    RequireDisplay();
    InstallShaders();
    window.SetGraphics(&graphics);
    if (!window.Create("Test", 0, 0, size.x, size.y)) throw std::runtime_error("cannot open a window");
}

Image Screen::Frame(const std::function<void()>& draw) {
    window.BeginFrame();
    graphics.BeginFrame();
    graphics.SetViewport(window.GetSize());
    graphics.Clear();
    draw();
    Image pixels = graphics.ReadPixels();
    graphics.EndFrame();
    window.EndFrame();
    return pixels;
}

void InstallShaders() {
    const std::string source = SourcePath("data/client/Shaders/");
    platform::CreateDirectories("Shaders");
    const auto files = platform::ListDirectory(source);
    for (const platform::DirectoryEntry& file : files.value())
        platform::CopyFile(source + file.name, "Shaders/" + file.name);
}

bool SavePng(const Image& image, std::string_view path) {
    if (const String folder = GetDirectory(path); folder.IsNotEmpty()) platform::CreateDirectories(folder);
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.GetWidth();
    png.height = image.GetHeight();
    png.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&png, platform::NativePath(path).c_str(), 0, image.GetRow(0), 0, nullptr) != 0;
}

void SaveScreenshot(const Image& image, std::string_view name) {
    SavePng(image, BuildPath("screenshots/").append(name).append(".png"));
}

bool IsNear(Color4ub actual, Color4ub expected, int tolerance) {
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
}

int CountPixels(const Image& image, Color4ub color, int tolerance) {
    return CountPixels(image, {0, 0}, {image.GetWidth(), image.GetHeight()}, color, tolerance);
}

int CountPixels(const Image& image, Vector2i topLeft, Vector2i bottomRight, Color4ub color, int tolerance) {
    int count = 0;
    for (int y = topLeft.y; y < bottomRight.y; ++y) {
        for (int x = topLeft.x; x < bottomRight.x; ++x) count += IsNear(image.At(x, y), color, tolerance);
    }
    return count;
}

bool Xdotool(std::vector<std::string> arguments) {
    platform::Process xdotool({.program = platform::FindProgram("xdotool"), .arguments = std::move(arguments)});
    return xdotool.Wait() == 0;
}

bool PumpUntil(IWindow& window, const std::function<bool()>& condition) {
    using namespace std::chrono;
    for (const auto deadline = steady_clock::now() + 60s; steady_clock::now() < deadline;) {
        window.PumpMessages();
        if (condition()) return true;
        std::this_thread::sleep_for(2ms);
    }
    return false;
}

}  // namespace test

void X7::PrintTo(const Color4ub& color, std::ostream* stream) {
    *stream << '(' << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

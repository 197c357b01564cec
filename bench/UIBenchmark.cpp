// What an idle frame of 500 widgets costs, with one skin and one font.

#include <cstdlib>
#include <new>

#include "bench/Measure.h"
#include "engine/ui/UI.h"
#include "platform/Text.h"
#include "tests/engine/render/support/Screen.h"
#include "tests/engine/ui/support/UIDriver.h"
#include "tests/support/Sandbox.h"

namespace {

constexpr int kWindows = 4;
constexpr int kWidgetsPerWindow = 124;
constexpr int kColumns = 8;

thread_local int tAllocations = 0;

// The windows overlap, as they do in the lobby.
std::string MakeLayout() {
    constexpr const char* kWidgets[] = {"Button { Text = \"按钮\"; Tooltip = Hint",
                                        "Label { Text = Label",
                                        "Input { Text = Input",
                                        "Checkbox { Text = \"选项\"",
                                        "Slider { Value = 0.5",
                                        "Text Area { Text = \"文字\"",
                                        "List { Text = List"};
    std::string layout = "LoadSkin = ui/skin; Layout {";
    for (int window = 0; window < kWindows; ++window) {
        layout += platform::Printf("Window = W%d { Title = Window; Rect = %d %d 664 500;", window, 20 + window * 100,
                                   20 + window * 70);
        for (int index = 0; index < kWidgetsPerWindow; ++index) {
            layout += platform::Printf("%s; Rect = %d %d 80 28 };", kWidgets[index % std::size(kWidgets)],
                                       12 + index % kColumns * 80, 8 + index / kColumns * 28);
        }
        layout += "};";
    }
    return layout + "}";
}

}  // namespace

[[gnu::noinline]] void* operator new(size_t size) {
    ++tAllocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

int main() {
    const test::Sandbox sandbox;
    test::Screen screen({1024, 768});
    test::InstallSkin();
    X7::UI ui(&screen.graphics, nullptr);
    if (!test::LoadUIText(ui, MakeLayout())) return EXIT_FAILURE;

    // With a caret and an open tooltip.
    platform::ManualClock clock;
    test::UIDriver player(ui);
    player.Click({520, 280});
    player.MoveTo({360, 280});

    int allocations = 0;
    int drawCalls = 0;
    for (int warmUp = 0; warmUp < 4; ++warmUp) {
        clock.Advance(std::chrono::seconds(1));
        screen.Frame([&] {
            const int before = tAllocations;
            ui.Update();
            ui.Render();
            allocations = tAllocations - before;
            drawCalls = screen.graphics.GetFrameStats().drawCalls;
        });
    }
    bench::Report("ui.drawcalls", drawCalls);
    bench::Report("ui.idle.allocations", allocations);
}

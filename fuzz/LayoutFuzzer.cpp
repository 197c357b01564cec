// Loads any text as a layout, operates what comes of it, and loads what that saves.

#include "engine/basic/TreeNode.h"
#include "engine/ui/UI.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    X7::TreeNode layout;
    if (!layout.Parse(data, size, false)) return 0;

    X7::UI ui(nullptr, nullptr);
    ui.OnResize({100, 100});
    ui.LoadUI(layout);
    ui.OnKey({10, 10}, X7::Key::MouseLeft, true);
    ui.OnMouseMove({50, 50}, {40, 40});
    ui.OnKey({50, 50}, X7::Key::MouseLeft, false);
    ui.OnKey({50, 50}, X7::Key::Backspace, true);
    ui.OnChar(u'中');
    ui.OnWheel({50, 50}, 1);
    ui.Update();

    X7::TreeNode saved;
    ui.SaveUI(saved);
    ui.LoadUI(saved.GetChild(0));
    return 0;
}

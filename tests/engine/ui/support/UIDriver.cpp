#include "tests/engine/ui/support/UIDriver.h"

#include <filesystem>

#include "engine/basic/TreeNode.h"
#include "platform/Text.h"
#include "tests/support/Sandbox.h"

namespace test {

void InstallSkin() {
    std::filesystem::create_directories("ui");
    for (const std::string file : {"ui/skin.cs", "ui/skin_faces.cs", "ui/skin.png"}) {
        std::filesystem::copy_file(BuildPath("data/client/" + file), file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

bool LoadUIText(X7::UIRoot& ui, std::string_view text) {
    std::string lines = "UI {\n" + platform::Utf8ToGbk(text) + "\n}";
    std::replace(lines.begin(), lines.end(), ';', '\n');
    X7::TreeNode node;
    return node.ParseText(lines) && ui.LoadUI(node);
}

X7::Vector2i CenterOf(const X7::UIArea& area) {
    const X7::UIRect& rect = area.GetRegion().GetRect();
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

bool UIDriver::MoveTo(X7::Vector2i position) {
    const X7::Vector2i from = std::exchange(m_vPointer, position);
    return m_receiver.OnMouseMove(position, position - from);
}

bool UIDriver::Tap(uint16_t key, uint16_t modifier) {
    if (modifier) Press(modifier);
    const bool pressConsumed = Press(key);
    const bool releaseConsumed = Release(key);
    if (modifier) Release(modifier);
    return pressConsumed || releaseConsumed;
}

bool UIDriver::Click(X7::Vector2i position, uint16_t button) {
    MoveTo(position);
    return Tap(button);
}

void UIDriver::Drag(X7::Vector2i from, X7::Vector2i to) {
    MoveTo(from);
    Press();
    MoveTo(to);
    Release();
}

void UIDriver::Type(std::u16string_view text) {
    for (char16_t character : text) m_receiver.OnChar(character);
}

}  // namespace test

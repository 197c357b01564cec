#include "client/dialogs/ItemWidgets.h"

#include "engine/render/IGraphics.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITextArea.h"
#include "zumi/Utility/GUtString.h"

namespace X7 {

ITexture* LoadItemIcon(const UIRoot& ui, std::string_view fileName) {
    IGraphics* graphics = ui.GetGraphics();
    return graphics ? graphics->GetTexture(std::string("ui/icon/").append(fileName)) : nullptr;
}

std::vector<std::string_view> SplitDescription(std::string_view description, int mostPieces) {
    constexpr std::string_view kLineBreak = "[CRLF]";

    std::vector<std::string_view> lines;
    for (int piece = 0; piece < mostPieces && !description.empty(); ++piece) {
        const int mark = GUtString(description).Find(kLineBreak);
        const size_t end = mark < 0 ? description.size() : mark;
        if (end > 0) lines.push_back(description.substr(0, end));
        description.remove_prefix(std::min(end + kLineBreak.size(), description.size()));
    }
    return lines;
}

void ShowDescription(UITextArea& area, std::string_view description, int mostPieces) {
    area.Clear();
    for (const std::string_view line : SplitDescription(description, mostPieces)) area.AddParagraph(line);
}

}  // namespace X7

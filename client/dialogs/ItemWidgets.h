// What the dialogs that show items and goods have in common: icons, and descriptions of several lines.
#pragma once

#include <string_view>
#include <vector>

namespace X7 {

class ITexture;
class UIRoot;
class UITextArea;

// A file in "ui/icon/". Null when it cannot be loaded.
ITexture* LoadItemIcon(const UIRoot& ui, std::string_view fileName);

inline constexpr int kMostDescriptionLines = 20;

// Those of the first pieces between "[CRLF]" marks that are not empty. They are views of the description.
std::vector<std::string_view> SplitDescription(std::string_view description, int mostPieces = kMostDescriptionLines);
// Replaces the area's text with those lines.
void ShowDescription(UITextArea& area, std::string_view description, int mostPieces = kMostDescriptionLines);

}  // namespace X7

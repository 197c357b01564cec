// Breaks a text into lines: Latin text between words, Chinese text between characters, and any text at '\n'.
#pragma once

#include <string_view>
#include <vector>

#include "engine/basic/Color.h"

namespace X7 {

class IFont;

struct UITextLine {
    size_t start = 0;
    size_t length = 0;
    int width = 0;
    // As the colour tags before the line have left it.
    Color4ub color;
};

// Gives at least one line, and at least one character to a line however narrow the width.
std::vector<UITextLine> WrapText(IFont& font, std::u16string_view text, int width, Color4ub color);

}  // namespace X7

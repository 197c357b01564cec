// A type face at one size. Glyphs are rendered on first use into atlas pages that all fonts share, so a screen of
// text in several sizes is normally one texture. The graphics manager owns it; any thread may use it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/basic/Color.h"
#include "engine/basic/String.h"
#include "engine/basic/Vector.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class ITexture;

// All in pixels. It neither moves nor changes while its font lives.
struct Glyph {
    // From the pen on the baseline to the top left of the picture: x to the right, y upwards.
    Vector2i bearing;
    Vector2i size;  // (0, 0) for a blank
    Vector2f topLeft;
    Vector2f bottomRight;
    int advance = 0;
    ITexture* page = nullptr;  // white, with the coverage as its alpha; never null
};

class IFont : public GUtWeakTarget {
public:
    // As an end index: the end of the text. So is -1, and anything else past it.
    static constexpr size_t kEnd = static_cast<size_t>(-1);

    virtual ~IFont() = default;

    virtual const String& GetName() const = 0;
    // The height of a line.
    virtual uint32_t GetSize() const = 0;
    // From the top of a line down to its baseline.
    virtual int GetBaseline() const = 0;

    // Null for a control character and for one that no face has.
    virtual const Glyph* GetGlyph(char16_t character) = 0;

    // The sum of the advances of the characters from `start` up to `end`.
    int GetWidth(std::u16string_view text, size_t start = 0, size_t end = kEnd, bool skipColorTags = true);
    // How many characters from the start of the text fit into `width`, skipped tags included.
    size_t CountFitting(std::u16string_view text, int width, bool skipColorTags = true);
};

// A colour tag is "[", six digits from 0-9 and A-F, and "]".
inline constexpr size_t kColorTagLength = 8;
// The opaque colour of the tag that starts at `position`, if one does.
std::optional<Color4ub> ReadColorTag(std::u16string_view text, size_t position);

}  // namespace X7

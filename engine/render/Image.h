// Pixels in memory, and the codecs that read them from image files. PNG and JPEG are built in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/basic/Color.h"

namespace X7 {

class Image {
public:
    // Larger files are refused before anything is allocated for them.
    static constexpr int kMaxSide = 8192;

    // The decoder returns nothing and says why when the bytes are damaged.
    struct Codec {
        std::string extension;  // with its dot
        std::string signature;  // what such a file starts with
        std::optional<Image> (*decode)(std::string_view bytes, std::string& error) = nullptr;
    };

    Image() = default;
    Image(int width, int height, Color4ub fill = Color4ub(0, 0, 0, 0));

    static void RegisterCodec(Codec codec);
    // The content chooses the codec, whatever the file was called.
    static std::optional<Image> Decode(std::string_view bytes, std::string& error);
    // A name that is no file is tried with each codec's extension. A failure is logged.
    static std::optional<Image> Load(std::string_view name);

    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }
    bool IsEmpty() const { return m_pixels.empty(); }

    // Row 0 is the top one, and rows follow each other without padding.
    Color4ub* GetRow(int y) { return m_pixels.data() + static_cast<size_t>(y) * m_iWidth; }
    const Color4ub* GetRow(int y) const { return m_pixels.data() + static_cast<size_t>(y) * m_iWidth; }
    Color4ub& At(int x, int y) { return GetRow(y)[x]; }
    const Color4ub& At(int x, int y) const { return GetRow(y)[x]; }

private:
    int m_iWidth = 0;
    int m_iHeight = 0;
    std::vector<Color4ub> m_pixels;
};

}  // namespace X7

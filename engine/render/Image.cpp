#include "engine/render/Image.h"

#include <mutex>

#include "engine/render/ImageCodecs.h"
#include "platform/FileSystem.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {
namespace {

static_assert(sizeof(Color4ub) == 4, "decoders and the device take rows as RGBA bytes");

std::mutex g_codecLock;

std::vector<Image::Codec>& Codecs() {
    static std::vector<Image::Codec> codecs{{".png", "\x89PNG", DecodePng}, {".jpg", "\xFF\xD8", DecodeJpeg}};
    return codecs;
}

// A copy, so that loader threads decode side by side.
std::vector<Image::Codec> GetCodecs() {
    const std::lock_guard lock(g_codecLock);
    return Codecs();
}

std::optional<std::string> ReadImageFile(std::string_view name) {
    if (auto bytes = platform::ReadFile(name)) return bytes;
    for (const Image::Codec& codec : GetCodecs()) {
        if (auto bytes = platform::ReadFile(std::string(name) + codec.extension)) return bytes;
    }
    return std::nullopt;
}

}  // namespace

Image::Image(int width, int height, Color4ub fill)
    : m_iWidth(width), m_iHeight(height), m_pixels(static_cast<size_t>(width) * height, fill) {}

void Image::RegisterCodec(Codec codec) {
    const std::lock_guard lock(g_codecLock);
    Codecs().push_back(std::move(codec));
}

std::optional<Image> Image::Decode(std::string_view bytes, std::string& error) {
    for (const Codec& codec : GetCodecs()) {
        if (bytes.starts_with(codec.signature)) return codec.decode(bytes, error);
    }
    error = "unknown image format";
    return std::nullopt;
}

std::optional<Image> Image::Load(std::string_view name) {
    std::string error = "no such file";
    const std::optional<std::string> bytes = ReadImageFile(name);
    std::optional<Image> image = bytes ? Decode(*bytes, error) : std::nullopt;
    if (!image)
        debug_out.Error("Image::Load() Error!", "cannot load <%s>: %s", std::string(name).c_str(), error.c_str());
    return image;
}

}  // namespace X7

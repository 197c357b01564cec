#include <csetjmp>
#include <cstring>

#include <png.h>

#include "engine/render/ImageCodecs.h"

namespace X7 {
namespace {

// libpng reports errors by longjmp, so everything with a destructor lives here and not in the jumping function.
class PngReader {
public:
    PngReader(std::string_view bytes, std::string& error) : m_bytes(bytes), m_strError(error) {}
    ~PngReader() { png_destroy_read_struct(&m_pPng, &m_pInfo, nullptr); }

    bool Read(Image& image) {
        m_pPng = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, OnError, [](png_structp, png_const_charp) {});
        m_pInfo = png_create_info_struct(m_pPng);
        if (!m_pInfo) return false;
        if (setjmp(png_jmpbuf(m_pPng))) return false;

        png_set_read_fn(m_pPng, this, OnRead);
        png_set_user_limits(m_pPng, Image::kMaxSide, Image::kMaxSide);
        png_read_info(m_pPng, m_pInfo);
        png_set_expand(m_pPng);
        png_set_scale_16(m_pPng);
        png_set_gray_to_rgb(m_pPng);
        png_set_add_alpha(m_pPng, 0xFF, PNG_FILLER_AFTER);
        const int passes = png_set_interlace_handling(m_pPng);
        png_read_update_info(m_pPng, m_pInfo);

        image = Image(png_get_image_width(m_pPng, m_pInfo), png_get_image_height(m_pPng, m_pInfo));
        for (int pass = 0; pass < passes; ++pass) {
            for (int y = 0; y < image.GetHeight(); ++y) {
                png_read_row(m_pPng, reinterpret_cast<png_bytep>(image.GetRow(y)), nullptr);
            }
        }
        return true;
    }

private:
    static void OnError(png_structp png, png_const_charp message) {
        static_cast<PngReader*>(png_get_error_ptr(png))->m_strError = message;
        png_longjmp(png, 1);
    }

    static void OnRead(png_structp png, png_bytep target, size_t size) {
        std::string_view& bytes = static_cast<PngReader*>(png_get_io_ptr(png))->m_bytes;
        if (size > bytes.size()) png_error(png, "the file ends early");
        std::memcpy(target, bytes.data(), size);
        bytes.remove_prefix(size);
    }

    std::string_view m_bytes;
    std::string& m_strError;
    png_structp m_pPng = nullptr;
    png_infop m_pInfo = nullptr;
};

}  // namespace

std::optional<Image> DecodePng(std::string_view bytes, std::string& error) {
    Image image;
    if (!PngReader(bytes, error).Read(image)) return std::nullopt;
    return image;
}

}  // namespace X7

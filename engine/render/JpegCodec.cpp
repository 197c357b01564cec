#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
// After jpeglib.h, whose settings decide the message numbers.
#include <jerror.h>

#include "engine/render/ImageCodecs.h"

namespace X7 {
namespace {

// libjpeg's errors must not return, so they jump; everything with a destructor lives outside the jumping function.
class JpegReader {
public:
    explicit JpegReader(std::string& error) : m_strError(error) {
        m_decoder.err = jpeg_std_error(&m_errors);
        m_decoder.client_data = this;
        m_errors.error_exit = OnError;
        m_errors.emit_message = OnMessage;
    }
    ~JpegReader() { jpeg_destroy_decompress(&m_decoder); }

    bool Read(std::string_view bytes, Image& image) {
        if (setjmp(m_failure)) return false;
        jpeg_create_decompress(&m_decoder);
        jpeg_mem_src(&m_decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&m_decoder, TRUE);
        if (m_decoder.image_width > Image::kMaxSide || m_decoder.image_height > Image::kMaxSide) {
            m_strError = "the image is too large";
            return false;
        }
        m_decoder.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&m_decoder);

        image = Image(m_decoder.output_width, m_decoder.output_height);
        while (m_decoder.output_scanline < m_decoder.output_height) {
            JSAMPROW row = reinterpret_cast<JSAMPROW>(image.GetRow(m_decoder.output_scanline));
            jpeg_read_scanlines(&m_decoder, &row, 1);
        }
        return true;
    }

private:
    static void OnError(j_common_ptr decoder) {
        char text[JMSG_LENGTH_MAX];
        decoder->err->format_message(decoder, text);
        auto* reader = static_cast<JpegReader*>(decoder->client_data);
        reader->m_strError = text;
        std::longjmp(reader->m_failure, 1);
    }

    // For missing data the library only warns, and fills the rest of the picture with grey.
    static void OnMessage(j_common_ptr decoder, int /*level*/) {
        const int code = decoder->err->msg_code;
        if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER) OnError(decoder);
    }

    std::string& m_strError;
    jpeg_decompress_struct m_decoder{};
    jpeg_error_mgr m_errors{};
    std::jmp_buf m_failure;
};

}  // namespace

std::optional<Image> DecodeJpeg(std::string_view bytes, std::string& error) {
    Image image;
    if (!JpegReader(error).Read(bytes, image)) return std::nullopt;
    return image;
}

}  // namespace X7

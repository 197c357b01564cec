#include <cstdio>

#include <jpeglib.h>
#include <zlib.h>

#include "platform/FileSystem.h"
#include "tests/engine/render/support/Screen.h"
#include "tests/support/LogCapture.h"

namespace X7 {
namespace {

using namespace std::string_literals;

std::string BigEndian(uint32_t number) {
    return {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
}

std::string Chunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    return BigEndian(data.size()) + body +
           BigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

enum PngColor : char { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6 };

// Each row starts with its filter, 0.
std::string Png(Vector2i size, PngColor color, char bits, const std::string& rows, const std::string& chunks = "",
                char interlaced = 0) {
    std::string packed(compressBound(rows.size()), 0);
    uLongf length = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &length, reinterpret_cast<const Bytef*>(rows.data()),
             rows.size());
    return "\x89PNG\r\n\x1A\n" +
           Chunk("IHDR", BigEndian(size.x) + BigEndian(size.y) + std::string{bits, color, 0, 0, interlaced}) + chunks +
           Chunk("IDAT", packed.substr(0, length)) + Chunk("IEND", "");
}

// 16 by 32: the first half of the samples above, the second below.
std::string Jpeg(J_COLOR_SPACE space, const std::vector<JSAMPLE>& samples) {
    jpeg_compress_struct encoder;
    jpeg_error_mgr errors;
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&encoder, &bytes, &length);
    encoder.image_width = 16;
    encoder.image_height = 32;
    encoder.input_components = samples.size() / 2;
    encoder.in_color_space = space;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 100, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    while (encoder.next_scanline < encoder.image_height) {
        const auto pixel = samples.begin() + encoder.next_scanline / 16 * encoder.input_components;
        std::vector<JSAMPLE> row;
        for (int x = 0; x < 16; ++x) row.insert(row.end(), pixel, pixel + encoder.input_components);
        JSAMPROW start = row.data();
        jpeg_write_scanlines(&encoder, &start, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    const std::string file(bytes, bytes + length);
    std::free(bytes);
    return file;
}

TEST(Image, DecodesEveryKindOfPng) {
    const struct {
        const char* kind;
        std::string file;
        std::vector<Color4ub> pixels;
    } cases[] = {
        {"alpha", Png({1, 2}, kRgba, 8, "\0\1\2\3\4\0\5\6\7\0"s), {{1, 2, 3, 4}, {5, 6, 7, 0}}},
        {"colour", Png({2, 1}, kRgb, 8, "\0\1\2\3\4\5\6"s), {{1, 2, 3}, {4, 5, 6}}},
        {"one-bit grey", Png({2, 1}, kGrey, 1, "\0\x40"s), {{0, 0, 0}, {255, 255, 255}}},
        {"grey with alpha", Png({1, 1}, kGreyAlpha, 8, "\0\x30\x80"s), {{48, 48, 48, 128}}},
        {"16 bits", Png({1, 1}, kRgb, 16, "\0\xFF\xFF\x80\x80\x10\x10"s), {{255, 128, 16}}},
        {"palette",
         Png({2, 1}, kPalette, 4, "\0\x10"s, Chunk("PLTE", "\1\2\3\4\5\6") + Chunk("tRNS", "\7")),
         {{4, 5, 6, 255}, {1, 2, 3, 7}}},
        // Passes 1 and 6 carry the top pixels, and pass 7 the second row.
        {"interlaced", Png({2, 2}, kGrey, 8, "\0\1\0\2\0\3\4"s, "", 1), {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}},
    };
    for (const auto& [kind, file, pixels] : cases) {
        std::string error;
        const std::optional<Image> image = Image::Decode(file, error);
        ASSERT_TRUE(image) << kind << ": " << error;
        EXPECT_EQ(std::vector(image->GetRow(0), image->GetRow(image->GetHeight())), pixels) << kind;
    }
}

TEST(Image, DecodesColorAndGreyJpeg) {
    std::string error;
    const Image color = Image::Decode(Jpeg(JCS_RGB, {200, 100, 0, 0, 50, 250}), error).value();
    ASSERT_EQ(Vector2i(color.GetWidth(), color.GetHeight()), Vector2i(16, 32));
    EXPECT_TRUE(test::IsNear(color.At(8, 4), {200, 100, 0}));
    EXPECT_TRUE(test::IsNear(color.At(8, 28), {0, 50, 250}));
    EXPECT_EQ(Image::Decode(Jpeg(JCS_GRAYSCALE, {40, 220}), error).value().At(8, 28), Color4ub(220, 220, 220, 255));
}

TEST(Image, RefusesDamagedAndOversizedFiles) {
    const std::string png = Png({2, 1}, kRgb, 8, "\0\1\2\3\4\5\6"s);
    const std::string jpeg = Jpeg(JCS_RGB, {200, 100, 0, 0, 50, 250});
    for (const std::string& file :
         {""s, "GIF89a"s, png.substr(0, 45), Png({2, 2}, kRgb, 8, "\0\1\2\3\4\5\6"s), Png({30000, 30000}, kRgb, 8, ""),
          jpeg.substr(0, 30), jpeg.substr(0, jpeg.size() - 12)}) {
        std::string error;
        EXPECT_FALSE(Image::Decode(file, error));
        EXPECT_NE(error, "");
    }
}

TEST(Image, TexturesFindTheirFileOrAreNull) {
    platform::CreateDirectories("ui/icon");
    platform::WriteFile("ui/icon/Coin.jpg", Jpeg(JCS_GRAYSCALE, {0, 0}));
    platform::WriteFile("ui/icon/torn.png", "\x89PNG");
    platform::WriteFile("dot.raw", "RAW");
    Image::RegisterCodec({".raw", "RAW", [](std::string_view, std::string&) { return std::optional(Image(3, 1)); }});
    test::LogCapture log;
    GLGraphics graphics;

    EXPECT_EQ(graphics.GetTexture("ui\\icon\\coin", false), nullptr);
    ITexture* coin = graphics.GetTexture("ui\\icon\\coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->GetSize(), Vector2i(16, 32));
    EXPECT_EQ(graphics.GetTexture("UI\\icon\\coin", false), coin);

    for (const char* name : {"ui/icon/torn", "ui/icon/absent"}) {
        EXPECT_EQ(graphics.GetTexture(name), nullptr);
        EXPECT_EQ(graphics.GetTexture(name, false), nullptr);
        EXPECT_TRUE(log.Contains(name));
    }
    EXPECT_FALSE(coin->Load("ui/icon/torn"));
    EXPECT_EQ(coin->GetSize(), Vector2i(16, 32));
    EXPECT_TRUE(coin->Load("dot"));
    EXPECT_EQ(coin->GetSize(), Vector2i(3, 1));
}

}  // namespace
}  // namespace X7

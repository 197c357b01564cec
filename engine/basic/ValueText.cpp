#include "engine/basic/ValueText.h"

#include <array>
#include <charconv>
#include <optional>

#include "engine/basic/NumberScanner.h"

namespace X7 {
namespace {

template <class First, class... Rest>
String Join(const First& first, const Rest&... rest) {
    String text = ToText(first);
    (((text += ' ') += ToText(rest)), ...);
    return text;
}

template <class Number, size_t Count>
std::optional<std::array<Number, Count>> Scan(std::string_view text) {
    NumberScanner scanner(text);
    std::array<Number, Count> numbers{};
    for (Number& number : numbers) {
        if (!scanner.Read(number)) return std::nullopt;
    }
    return numbers;
}

std::optional<Color4ub> ScanHexColor(std::string_view text) {
    uint32_t rgba = 0;
    if (!NumberScanner(text).ReadHex(rgba)) return std::nullopt;
    return Color4ub(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF);
}

String RowText(const Matrix43& m, int row) {
    return Join(m[row], m[row + 4], m[row + 8], m[row + 12]);
}

template <size_t Rows>
bool ScanRows(std::string_view text, Matrix43& out) {
    const auto numbers = Scan<float, Rows * 4>(text);
    if (!numbers) return false;
    for (size_t i = 0; i < numbers->size(); ++i) out.m[i % 4 * 4 + i / 4] = (*numbers)[i];
    return true;
}

}  // namespace

String ToText(bool value) {
    return value ? "true" : "false";
}
String ToText(int32_t value) {
    return std::to_string(value);
}
String ToText(uint32_t value) {
    return std::to_string(value);
}
String ToText(uint16_t value) {
    return std::to_string(value);
}
String ToText(Vector2i value) {
    return Join(int32_t{value.x}, int32_t{value.y});
}
String ToText(Vector2f value) {
    return Join(value.x, value.y);
}
String ToText(const Vector3f& value) {
    return Join(value.x, value.y, value.z);
}
String ToText(const Quaternion& value) {
    return Join(value.x, value.y, value.z, value.w);
}
String ToText(Color4ub value) {
    return String::Formatted("0x%02x%02x%02x%02x", value.r, value.g, value.b, value.a);
}
String ToText(const Matrix43& value) {
    return Join(RowText(value, 0), RowText(value, 1), RowText(value, 2));
}
String ToText(const Matrix44& value) {
    return Join(static_cast<const Matrix43&>(value), RowText(value, 3));
}

// "%f", but whatever the locale.
String ToText(float value) {
    constexpr int kDecimals = 6;
    char text[64];
    return std::string_view(text, std::to_chars(text, std::end(text), value, std::chars_format::fixed, kDecimals).ptr);
}

bool FromText(std::string_view text, bool& out) {
    return String(text).ToBool(out);
}
bool FromText(std::string_view text, int32_t& out) {
    return NumberScanner(text).Read(out);
}
bool FromText(std::string_view text, uint32_t& out) {
    return NumberScanner(text).Read(out);
}
bool FromText(std::string_view text, uint16_t& out) {
    return String(text).ToUInt(out);
}
bool FromText(std::string_view text, float& out) {
    return NumberScanner(text).Read(out);
}
bool FromText(std::string_view text, Matrix43& out) {
    return ScanRows<3>(text, out);
}
bool FromText(std::string_view text, Matrix44& out) {
    return ScanRows<4>(text, out);
}

bool FromText(std::string_view text, Vector2i& out) {
    const auto numbers = Scan<int32_t, 2>(text);
    if (numbers) out = std::make_from_tuple<Vector2i>(*numbers);
    return numbers.has_value();
}

bool FromText(std::string_view text, Vector2f& out) {
    const auto numbers = Scan<float, 2>(text);
    if (numbers) out = std::make_from_tuple<Vector2f>(*numbers);
    return numbers.has_value();
}

bool FromText(std::string_view text, Vector3f& out) {
    if (const auto numbers = Scan<float, 3>(text)) {
        out = std::make_from_tuple<Vector3f>(*numbers);
    } else if (const auto bytes = ScanHexColor(text)) {
        // Six digits fill the three lowest bytes.
        out.Set(bytes->g / 255.0f, bytes->b / 255.0f, bytes->a / 255.0f);
    } else {
        return false;
    }
    return true;
}

bool FromText(std::string_view text, Quaternion& out) {
    if (const auto numbers = Scan<float, 4>(text)) {
        out = std::make_from_tuple<Quaternion>(*numbers);
    } else if (const auto direction = Scan<float, 3>(text)) {
        out = Quaternion::FromDirection(std::make_from_tuple<Vector3f>(*direction));
    } else {
        return false;
    }
    return true;
}

bool FromText(std::string_view text, Color4ub& out) {
    const auto numbers = Scan<uint32_t, 4>(text);
    const auto color = numbers ? std::make_from_tuple<Color4ub>(*numbers) : ScanHexColor(text);
    if (color) out = *color;
    return color.has_value();
}

bool FromText(std::string_view text, Color4f& out) {
    if (const auto rgba = Scan<float, 4>(text)) {
        out = std::make_from_tuple<Color4f>(*rgba);
    } else if (const auto rgb = Scan<float, 3>(text)) {
        out = std::make_from_tuple<Color4f>(*rgb);
    } else if (const auto bytes = ScanHexColor(text)) {
        out = Color4f(*bytes);
    } else {
        return false;
    }
    return true;
}

}  // namespace X7

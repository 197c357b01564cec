// Colours as unit floats and as bytes.
#pragma once

#include <string_view>

#include "engine/basic/Vector.h"

namespace X7 {

struct Color3f {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;

    constexpr Color3f() = default;
    constexpr Color3f(float r, float g, float b) : r(r), g(g), b(b) {}
    constexpr explicit Color3f(const Vector3f& v) : r(v.x), g(v.y), b(v.z) {}

    constexpr void Set(float red, float green, float blue) { *this = {red, green, blue}; }
    // Red is the lowest byte, as Color4ub::GetRGB() packs it.
    void SetPacked(uint32_t rgb);
    constexpr Vector3f ToVector() const { return {r, g, b}; }
    void LimitToLDR();
    // Scales the largest channel to 1; black becomes white.
    void Normalize();

    constexpr bool operator==(const Color3f&) const = default;
    constexpr Color3f operator*(float factor) const { return {r * factor, g * factor, b * factor}; }
};

struct Color4f {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color4f() = default;
    constexpr Color4f(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    constexpr Color4f(const Color3f& color, float alpha) : Color4f(color.r, color.g, color.b, alpha) {}
    constexpr Color4f(const Vector3f& color, float alpha) : Color4f(Color3f(color), alpha) {}
    constexpr explicit Color4f(float grey) : Color4f(grey, grey, grey) {}
    constexpr explicit Color4f(const Color4ub& color);

    constexpr void Set(float red, float green, float blue, float alpha = 1.0f) { *this = {red, green, blue, alpha}; }
    constexpr Color3f GetColor3f() const { return {r, g, b}; }
    constexpr bool operator==(const Color4f&) const = default;
};

struct Color4ub {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color4ub() = default;
    constexpr Color4ub(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    explicit Color4ub(const Color4f& color, float alphaFactor = 1.0f)
        : Color4ub(UnitToByte(color.r), UnitToByte(color.g), UnitToByte(color.b), UnitToByte(color.a * alphaFactor)) {}
    explicit Color4ub(const Color3f& color, float alpha = 1.0f) : Color4ub(Color4f(color, alpha)) {}
    explicit Color4ub(const Vector3f& color, float alpha = 1.0f) : Color4ub(Color4f(color, alpha)) {}

    constexpr void Set(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255) {
        *this = {red, green, blue, alpha};
    }
    constexpr float GetAlpha() const { return ByteToUnit(a); }
    void SetAlpha(float alpha) { a = UnitToByte(alpha); }
    constexpr uint32_t GetRGB() const { return r | g << 8 | b << 16; }
    void SetToAverage(Color4ub first, Color4ub second);
    // Each whole pair of digits sets the next of r, g, b and a. Whatever is no digit counts as 'F'.
    void SetByHexString(std::string_view digits);
    void SetByHexString(std::u16string_view digits);
    void SetByHexString(const char* digits, size_t length) { SetByHexString({digits, length}); }
    void SetByHexString(const char16_t* digits, size_t length) { SetByHexString({digits, length}); }
    // A number from 0 up to 1 as four base-256 digits, alpha the most significant.
    void PackFloat(float value);
    float UnpackFloat() const;

    constexpr bool operator==(const Color4ub&) const = default;
    // Darkens by a factor from 0 to 1. The result is opaque.
    Color4ub operator*(float factor) const;
    Color4ub operator*(Color4ub other) const;
};

constexpr Color4f::Color4f(const Color4ub& color)
    : Color4f(ByteToUnit(color.r), ByteToUnit(color.g), ByteToUnit(color.b), ByteToUnit(color.a)) {}

// A colour kept in both forms, for those who need the bytes often and must not lose the floats.
class ColorValue {
public:
    ColorValue() = default;
    ColorValue(const Color4f& color) : m_bytes(color), m_floats(color) {}

    const Color4ub& GetColor4ub() const { return m_bytes; }
    const Color4f& GetColor4f() const { return m_floats; }

private:
    Color4ub m_bytes;
    Color4f m_floats;
};

}  // namespace X7

#include "engine/basic/Color.h"

#include "engine/basic/String.h"

namespace X7 {
namespace {

template <class Char>
int HexDigit(Char c) {
    if (IsDigit(c)) return c - '0';
    c = ToLowerAscii(c);
    return c >= 'a' && c <= 'e' ? c - 'a' + 10 : 15;
}

template <class Char>
void ReadHexPairs(std::basic_string_view<Char> digits, Color4ub& color) {
    for (uint8_t* channel : {&color.r, &color.g, &color.b, &color.a}) {
        if (digits.size() < 2) return;
        *channel = static_cast<uint8_t>(HexDigit(digits[0]) * 16 + HexDigit(digits[1]));
        digits.remove_prefix(2);
    }
}

template <class Combine>
Color4ub CombineChannels(Color4ub first, Color4ub second, Combine combine) {
    const auto channel = [&](int a, int b) { return static_cast<uint8_t>(combine(a, b)); };
    return {channel(first.r, second.r), channel(first.g, second.g), channel(first.b, second.b),
            channel(first.a, second.a)};
}

float Fraction(float value) {
    return value - std::floor(value);
}

}  // namespace

void Color3f::SetPacked(uint32_t rgb) {
    Set(ByteToUnit(rgb & 0xFF), ByteToUnit(rgb >> 8 & 0xFF), ByteToUnit(rgb >> 16 & 0xFF));
}

void Color3f::LimitToLDR() {
    for (float* channel : {&r, &g, &b}) *channel = std::clamp(*channel, 0.0f, 1.0f);
}

void Color3f::Normalize() {
    const float largest = std::max({r, g, b});
    *this = IsZero(largest) ? Color3f(1.0f, 1.0f, 1.0f) : Color3f(r / largest, g / largest, b / largest);
}

void Color4ub::SetToAverage(Color4ub first, Color4ub second) {
    *this = CombineChannels(first, second, [](int x, int y) { return (x + y) / 2; });
}

void Color4ub::SetByHexString(std::string_view digits) {
    ReadHexPairs(digits, *this);
}
void Color4ub::SetByHexString(std::u16string_view digits) {
    ReadHexPairs(digits, *this);
}

void Color4ub::PackFloat(float value) {
    if (!(value >= 0.0f && value < 1.0f)) return Set(255, 255, 255, 255);
    const auto digit = [](float exact) { return static_cast<uint8_t>(std::min(RoundToInt(exact), 255)); };
    const float afterFirst = Fraction(value * 0x1p8f);
    const float afterSecond = Fraction(value * 0x1p16f);
    const float afterThird = Fraction(value * 0x1p24f);
    a = digit(value * 256.0f - afterFirst);
    b = digit(afterFirst * 256.0f - afterSecond);
    g = digit(afterSecond * 256.0f - afterThird);
    r = digit(afterThird * 256.0f);
}

float Color4ub::UnpackFloat() const {
    return a * 0x1p-8f + b * 0x1p-16f + g * 0x1p-24f + r * 0x1p-32f;
}

Color4ub Color4ub::operator*(float factor) const {
    const float limited = factor > 0.0f ? std::min(factor, 1.0f) : 0.0f;
    return {static_cast<uint8_t>(r * limited), static_cast<uint8_t>(g * limited), static_cast<uint8_t>(b * limited)};
}

Color4ub Color4ub::operator*(Color4ub other) const {
    return CombineChannels(*this, other, [](int x, int y) { return x * y / 255; });
}

}  // namespace X7

// A value's type, its conversions and its binary form. The text form is in TreeValueText.cpp.
#include "engine/basic/TreeValue.h"

#include <cstring>

#include "engine/basic/ByteBuffer.h"

namespace X7 {
namespace {

constexpr size_t kScalarTypeCount = static_cast<size_t>(TreeValue::Type::String);
constexpr uint8_t kElementBits = 0x0F;

template <class Variant, size_t... Indexes>
void EmplaceAt(Variant& variant, size_t index, std::index_sequence<Indexes...>) {
    ((index == Indexes ? void(variant.template emplace<Indexes>()) : void()), ...);
}

template <class Out, class Value>
bool Give(Out& out, const Value& value) {
    out = static_cast<Out>(value);
    return true;
}

template <class Integer>
bool GetInteger(const TreeValue& value, Integer& out) {
    if (const auto* stored = value.As<bool>()) return Give(out, *stored);
    if (const auto* stored = value.As<int32_t>()) return Give(out, *stored);
    if (const auto* stored = value.As<uint32_t>()) return Give(out, *stored);
    if (const auto* stored = value.As<uint16_t>()) return Give(out, *stored);
    if (const auto* stored = value.As<float>()) return Give(out, RoundToInt(*stored));
    return false;
}

bool ReadPayload(ByteCursor&, std::monostate&) {
    return true;
}
bool ReadPayload(ByteCursor& cursor, String& text) {
    return cursor.ReadString(text);
}

template <PlainScalar T>
bool ReadPayload(ByteCursor& cursor, T& scalar) {
    return cursor.Read(scalar);
}

template <class T>
bool ReadPayload(ByteCursor& cursor, Array<T>& array) {
    uint32_t size = 0;
    std::string_view block;
    if (!cursor.Read(size) || !cursor.ReadView(block, size)) return false;
    for (ByteCursor elements(block); elements.GetRemaining() > 0;) {
        if (!ReadPayload(elements, array.Add())) return false;
    }
    return true;
}

void WritePayload(ByteBuffer&, std::monostate) {}
void WritePayload(ByteBuffer& out, const String& text) {
    out.WriteString(text);
}

template <PlainScalar T>
void WritePayload(ByteBuffer& out, const T& scalar) {
    out.Write(scalar);
}

template <class T>
void WritePayload(ByteBuffer& out, const Array<T>& array) {
    uint32_t size = 0;
    out.Write(size);
    const size_t start = out.GetSize();
    for (const T& element : array) WritePayload(out, element);
    size = static_cast<uint32_t>(out.GetSize() - start);
    std::memcpy(out.GetData() + start - sizeof size, &size, sizeof size);
}

}  // namespace

uint8_t TreeValue::GetTypeCode() const {
    const size_t index = m_storage.index();
    return static_cast<uint8_t>(index <= kScalarTypeCount ? index : (index - kScalarTypeCount) | kArrayBit);
}

void TreeValue::_Reset(Type element, bool array) {
    const size_t index = static_cast<size_t>(element) + (array ? kScalarTypeCount : 0);
    EmplaceAt(m_storage, index, std::make_index_sequence<std::variant_size_v<decltype(m_storage)>>());
}

bool TreeValue::HasValue() const {
    const auto isFilled = [](const auto& stored) {
        if constexpr (requires { stored.IsEmpty(); }) {
            return !stored.IsEmpty();
        } else {
            return true;
        }
    };
    return GetTypeCode() != 0 && std::visit(isFilled, m_storage);
}

bool TreeValue::GetBool(bool& out) const {
    return IsFloat() ? Give(out, IsNotZero(*As<float>())) : GetInteger(*this, out);
}
bool TreeValue::GetInt(int32_t& out) const {
    return GetInteger(*this, out);
}
bool TreeValue::GetUInt(uint32_t& out) const {
    return GetInteger(*this, out);
}
bool TreeValue::GetUShort(uint16_t& out) const {
    return GetInteger(*this, out);
}
bool TreeValue::GetShort2(Vector2i& out) const {
    return IsShort2() && Give(out, *As<Vector2i>());
}
bool TreeValue::GetFloat(float& out) const {
    return IsFloat() ? Give(out, *As<float>()) : GetInteger(*this, out);
}
bool TreeValue::GetVector3f(Vector3f& out) const {
    return IsFloat3() && Give(out, *As<Vector3f>());
}
bool TreeValue::GetString(String& out) const {
    return Give(out, ToString());
}

bool TreeValue::GetVector2f(Vector2f& out) const {
    if (IsShort2()) return Give(out, *As<Vector2i>());
    return IsFloat2() && Give(out, *As<Vector2f>());
}

bool TreeValue::GetQuaternion(Quaternion& out) const {
    if (IsFloat3()) return Give(out, Quaternion::FromDirection(*As<Vector3f>()));
    return IsFloat4() && Give(out, *As<Quaternion>());
}

bool TreeValue::GetColor4f(Color4f& out) const {
    if (const auto* rgba = As<Quaternion>()) return Give(out, Color4f(rgba->x, rgba->y, rgba->z, rgba->w));
    if (const auto* rgb = As<Vector3f>()) return Give(out, Color4f(*rgb, 1.0f));
    return IsColor() && Give(out, *As<Color4ub>());
}

bool TreeValue::GetColor3f(Color3f& out) const {
    Color4f color;
    return GetColor4f(color) && Give(out, color.GetColor3f());
}

bool TreeValue::GetColor4ub(Color4ub& out) const {
    Color4f color;
    return GetColor4f(color) && Give(out, color);
}

bool TreeValue::ReadBinary(ByteCursor& cursor) {
    uint8_t code = 0;
    if (!cursor.Read(code)) return false;
    const bool array = (code & kArrayBit) != 0;
    const uint8_t element = array ? code & kElementBits : code;
    if (element > kScalarTypeCount || (array && element == 0)) return false;
    _Reset(static_cast<Type>(element), array);
    return std::visit([&](auto& stored) { return ReadPayload(cursor, stored); }, m_storage);
}

void TreeValue::WriteBinary(ByteBuffer& out) const {
    out.Write(GetTypeCode());
    std::visit([&](const auto& stored) { WritePayload(out, stored); }, m_storage);
}

}  // namespace X7

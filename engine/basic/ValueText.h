// The text of the property tree's scalars, and of matrices. A reader leaves its output alone when it fails.
#pragma once

#include "engine/basic/Color.h"
#include "engine/basic/Matrix.h"
#include "engine/basic/String.h"

namespace X7 {

String ToText(bool value);
String ToText(int32_t value);
String ToText(uint32_t value);
String ToText(uint16_t value);
String ToText(Vector2i value);
String ToText(float value);
String ToText(Vector2f value);
String ToText(const Vector3f& value);
String ToText(const Quaternion& value);
String ToText(Color4ub value);
inline String ToText(const String& value) {
    return value;
}
// Row after row: 12 numbers, and 16.
String ToText(const Matrix43& value);
String ToText(const Matrix44& value);

bool FromText(std::string_view text, bool& out);
bool FromText(std::string_view text, int32_t& out);
bool FromText(std::string_view text, uint32_t& out);
bool FromText(std::string_view text, uint16_t& out);
bool FromText(std::string_view text, Vector2i& out);
bool FromText(std::string_view text, float& out);
bool FromText(std::string_view text, Vector2f& out);
// Or a colour, "0xRRGGBB".
bool FromText(std::string_view text, Vector3f& out);
// Or three numbers, the direction to face.
bool FromText(std::string_view text, Quaternion& out);
// Or "0xRRGGBBAA", for both. Three floats are opaque.
bool FromText(std::string_view text, Color4ub& out);
bool FromText(std::string_view text, Color4f& out);
bool FromText(std::string_view text, Matrix43& out);
bool FromText(std::string_view text, Matrix44& out);

}  // namespace X7

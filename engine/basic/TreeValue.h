// The value of a property-tree node: nothing, a scalar of one of eleven types, or an array of one of them.
#pragma once

#include <variant>

#include "engine/basic/Array.h"
#include "engine/basic/Color.h"
#include "engine/basic/Quaternion.h"
#include "engine/basic/String.h"

namespace X7 {

class ByteBuffer;
class ByteCursor;

class TreeValue {
public:
    // As the binary form stores them. An array adds kArrayBit to the code of its elements.
    enum class Type : uint8_t { None, Bool, Int, UInt, UShort, Short2, Float, Float2, Float3, Float4, Color, String };
    static constexpr uint8_t kArrayBit = 0x10;

    uint8_t GetTypeCode() const;
    // The scalar's type, or that of the array's elements.
    Type GetElementType() const { return static_cast<Type>(GetTypeCode() & ~kArrayBit); }
    bool IsArray() const { return (GetTypeCode() & kArrayBit) != 0; }
    // False for an empty String and an empty array too.
    bool HasValue() const;
    void Clear() { m_storage = std::monostate(); }
    bool operator==(const TreeValue&) const = default;

    // The stored value when it has exactly this type, else null: As<float>(), AsArray<Vector3f>().
    template <class T>
    const T* As() const {
        return std::get_if<T>(&m_storage);
    }
    template <class T>
    const Array<T>* AsArray() const {
        return As<Array<T>>();
    }
    // The storage for this type: as it is when the type is already that, else new.
    template <class T>
    T& Make() {
        return As<T>() ? std::get<T>(m_storage) : m_storage.template emplace<T>();
    }
    template <class T>
    Array<T>& MakeArray() {
        return Make<Array<T>>();
    }

    // For each type: IsInt(), SetInt(), MakeInt() and MakeIntArray().
#define X7_TREE_VALUE_TYPE(Name, T)   \
    bool Is##Name() const {           \
        return As<T>() != nullptr;    \
    }                                 \
    void Set##Name(T value) {         \
        Make<T>() = std::move(value); \
    }                                 \
    T& Make##Name() {                 \
        return Make<T>();             \
    }                                 \
    Array<T>& Make##Name##Array() {   \
        return MakeArray<T>();        \
    }
    X7_TREE_VALUE_TYPE(Bool, bool)
    X7_TREE_VALUE_TYPE(Int, int32_t)
    X7_TREE_VALUE_TYPE(UInt, uint32_t)
    X7_TREE_VALUE_TYPE(UShort, uint16_t)
    X7_TREE_VALUE_TYPE(Short2, Vector2i)
    X7_TREE_VALUE_TYPE(Float, float)
    X7_TREE_VALUE_TYPE(Float2, Vector2f)
    X7_TREE_VALUE_TYPE(Float3, Vector3f)
    X7_TREE_VALUE_TYPE(Float4, Quaternion)
    X7_TREE_VALUE_TYPE(Color, Color4ub)
    X7_TREE_VALUE_TYPE(String, String)
#undef X7_TREE_VALUE_TYPE

    // These convert what they sensibly can. Otherwise they return false and leave `out` alone.
    bool GetBool(bool& out) const;
    bool GetInt(int32_t& out) const;
    bool GetUInt(uint32_t& out) const;
    bool GetUShort(uint16_t& out) const;
    bool GetShort2(Vector2i& out) const;
    bool GetFloat(float& out) const;
    bool GetVector2f(Vector2f& out) const;
    bool GetVector3f(Vector3f& out) const;
    // A Float3 counts as the direction to face.
    bool GetQuaternion(Quaternion& out) const;
    bool GetColor3f(Color3f& out) const;
    bool GetColor4f(Color4f& out) const;
    bool GetColor4ub(Color4ub& out) const;
    bool GetString(String& out) const;
    // Any scalar as text; empty for an array or no value.
    String ToString() const;

    // Decides the type of a scalar's text and stores the value in the target, if any. Only empty text has no type.
    static Type InferFromText(std::string_view text, TreeValue* target = nullptr);
    // A scalar, or an array: "Int[] { 1 2 3 }".
    bool ParseText(std::string_view text);
    void WriteText(String& out, unsigned depth = 0) const;
    bool ReadBinary(ByteCursor& cursor);
    void WriteBinary(ByteBuffer& out) const;

private:
    // Replaces the value with a new one of this type.
    void _Reset(Type element, bool array);
    bool _ParseArray(std::string_view typeName, std::string_view body);

    template <class... Scalars>
    using StorageOf = std::variant<std::monostate, Scalars..., Array<Scalars>...>;

    // In the order of Type.
    StorageOf<bool, int32_t, uint32_t, uint16_t, Vector2i, float, Vector2f, Vector3f, Quaternion, Color4ub, String>
        m_storage;
};

}  // namespace X7

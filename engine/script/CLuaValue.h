// The tagged value that crosses between native code and scripts, and the list of them that a call gives back.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/script/ObjectHandle.h"

struct lua_State;

namespace X7 {

class CLuaFunction;
class CLuaReference;
class CLuaTable;

class CLuaValue {
public:
    // Other stands for a coroutine, or for user data that are not ours.
    enum class Type { Nil, Bool, Number, String, Pointer, Object, Table, Function, Other };

    CLuaValue() = default;
    CLuaValue(std::nullptr_t) {}
    template <std::same_as<bool> Bool>
    CLuaValue(Bool flag) : m_value(flag) {}
    template <class Number>
    requires(std::is_enum_v<Number> || (std::is_arithmetic_v<Number> && !std::same_as<Number, bool>))
        CLuaValue(Number number)
        : m_value(static_cast<double>(number)) {}
    // Null is nil.
    CLuaValue(const char* text);
    template <class Text>
    requires(std::is_class_v<Text>&& std::is_convertible_v<const Text&, std::string_view>) CLuaValue(const Text& text)
        : m_value(std::string(std::string_view(text))) {}
    // Light user data, which the script turns into an object with tolua.cast. Null is nil.
    template <class T>
    requires std::is_class_v<T> CLuaValue(T* pointer) { SetPointer(pointer); }
    CLuaValue(const CLuaTable& table);

    // A user object of the type that a package declares under this name, ready for use without a cast.
    template <class T>
    static CLuaValue Object(T* object, std::string type) {
        CLuaValue value;
        if (object) value.m_value = TypedObject{lua::ObjectHandle::Borrow(object), std::move(type)};
        return value;
    }

    // Light user data for a plain record inside `owner`: the script can use it for as long as the owner exists.
    template <class T>
    static CLuaValue PartOf(const GUtWeakTarget& owner, T* part) {
        CLuaValue value(part);
        if (part) std::get<lua::ObjectHandle>(value.m_value).MakePartOf(lua::ObjectHandle::Borrow(&owner));
        return value;
    }

    static CLuaValue FromStack(lua_State* state, int index);
    void Push(lua_State* state) const;

    void SetNil() { m_value = {}; }
    void SetBool(bool flag) { *this = flag; }
    void SetShort(int16_t number) { *this = number; }
    void SetUShort(uint16_t number) { *this = number; }
    void SetInt(int32_t number) { *this = number; }
    void SetUInt(uint32_t number) { *this = number; }
    void SetFloat(float number) { *this = number; }
    void SetString(std::string_view text) { *this = text; }
    template <class T>
    void SetPointer(T* pointer) {
        if (!pointer) return SetNil();
        m_value = lua::ObjectHandle::Borrow(pointer);
    }

    Type GetType() const;
    bool IsNil() const { return GetType() == Type::Nil; }

    // Each gives true and sets `out` only when the value has that very type.
    bool GetBool(bool& out) const;
    bool GetNumber(double& out) const;
    bool GetInt(int32_t& out) const;
    bool GetString(std::string& out) const;

    // These give null for a value of another type. A pointer or object must also still exist and be a T.
    template <class T>
    T* GetPointer() const {
        const lua::ObjectHandle* handle = GetHandle();
        return handle ? handle->As<T>() : nullptr;
    }
    std::unique_ptr<CLuaTable> GetTable() const;
    std::unique_ptr<CLuaFunction> GetFunction() const;

private:
    struct TypedObject {
        lua::ObjectHandle handle;
        std::string type;
    };
    struct Referenced {
        Type type;
        std::shared_ptr<const CLuaReference> reference;
    };

    const lua::ObjectHandle* GetHandle() const;

    std::variant<std::monostate, bool, double, std::string, lua::ObjectHandle, TypedObject, Referenced> m_value;
};

// What a call returned. After an error, the error value is the only one.
struct CLuaResults {
    std::vector<CLuaValue> values;
    bool failed = false;

    // Nil beyond the last value.
    const CLuaValue& operator[](size_t index) const;
    // Whether the first value is the boolean true, which is how a listener consumes an event.
    bool IsTrue() const;
};

}  // namespace X7

#include "engine/script/CLuaValue.h"

#include "engine/script/Binding.h"
#include "engine/script/CLuaFunction.h"
#include "engine/script/CLuaReference.h"
#include "engine/script/CLuaTable.h"

namespace X7 {
namespace {

template <class T, class Variant>
bool GetAlternative(const Variant& variant, T& out) {
    const T* held = std::get_if<T>(&variant);
    if (held) out = *held;
    return held;
}

}  // namespace

CLuaValue::CLuaValue(const char* text) {
    if (text) m_value = std::string(text);
}

CLuaValue::CLuaValue(const CLuaTable& table) : m_value(Referenced{Type::Table, table.GetReference()}) {}

CLuaValue CLuaValue::FromStack(lua_State* state, int index) {
    CLuaValue value;
    const auto refer = [&](Type type) {
        value.m_value = Referenced{type, std::make_shared<const CLuaReference>(state, index)};
    };
    const lua::ObjectHandle* handle = lua::ToHandle(state, index);
    switch (lua_type(state, index)) {
        case LUA_TNONE:
        case LUA_TNIL: break;
        case LUA_TBOOLEAN: return lua_toboolean(state, index) != 0;
        case LUA_TNUMBER: return lua_tonumber(state, index);
        case LUA_TSTRING: return std::string_view(lua_tostring(state, index), lua_objlen(state, index));
        case LUA_TTABLE: refer(Type::Table); break;
        case LUA_TFUNCTION: refer(Type::Function); break;
        default:
            if (!handle) {
                refer(Type::Other);
            } else if (lua_islightuserdata(state, index)) {
                value.m_value = *handle;
            } else {
                value.m_value = TypedObject{*handle, tolua_typename(state, index)};
                lua_pop(state, 1);
            }
    }
    return value;
}

void CLuaValue::Push(lua_State* state) const {
    const struct {
        lua_State* state;
        void operator()(std::monostate) const { lua_pushnil(state); }
        void operator()(bool flag) const { lua_pushboolean(state, flag); }
        void operator()(double number) const { lua_pushnumber(state, number); }
        void operator()(const std::string& text) const { lua_pushlstring(state, text.data(), text.size()); }
        void operator()(const lua::ObjectHandle& handle) const { lua::PushPointer(state, handle); }
        void operator()(const TypedObject& object) const { lua::PushObject(state, object.handle, object.type.c_str()); }
        void operator()(const Referenced& held) const { held.reference->Push(state); }
    } push{state};
    std::visit(push, m_value);
}

CLuaValue::Type CLuaValue::GetType() const {
    // The first types are listed in the order of the variant's alternatives.
    const auto* held = std::get_if<Referenced>(&m_value);
    return held ? held->type : static_cast<Type>(m_value.index());
}

bool CLuaValue::GetBool(bool& out) const {
    return GetAlternative(m_value, out);
}

bool CLuaValue::GetNumber(double& out) const {
    return GetAlternative(m_value, out);
}

bool CLuaValue::GetInt(int32_t& out) const {
    double number = 0;
    if (!GetNumber(number)) return false;
    out = lua::Narrow<int32_t>(number);
    return true;
}

bool CLuaValue::GetString(std::string& out) const {
    return GetAlternative(m_value, out);
}

std::unique_ptr<CLuaTable> CLuaValue::GetTable() const {
    if (GetType() != Type::Table) return nullptr;
    return std::make_unique<CLuaTable>(std::get<Referenced>(m_value).reference);
}

std::unique_ptr<CLuaFunction> CLuaValue::GetFunction() const {
    if (GetType() != Type::Function) return nullptr;
    return std::make_unique<CLuaFunction>(std::get<Referenced>(m_value).reference);
}

const lua::ObjectHandle* CLuaValue::GetHandle() const {
    if (const auto* object = std::get_if<TypedObject>(&m_value)) return &object->handle;
    return std::get_if<lua::ObjectHandle>(&m_value);
}

const CLuaValue& CLuaResults::operator[](size_t index) const {
    static const CLuaValue nil;
    return index < values.size() ? values[index] : nil;
}

bool CLuaResults::IsTrue() const {
    bool flag = false;
    return !failed && (*this)[0].GetBool(flag) && flag;
}

}  // namespace X7

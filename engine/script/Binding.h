// What generated packages are made of: cmake/HardenBindings.lua rewrites the output of tolua++ to go through these.
// Hand-written Lua functions use them too. See docs/script-packages.md.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/script/Lua.h"
#include "engine/script/UserObjects.h"

// In a package: a required text whose nil reaches the native function as null, where "const char*" would get "".
using TextOrNil = const char*;
// In a package: a std::string that takes neither a number nor nil.
using StrictText = std::string;

namespace X7::lua {

// Any Lua number as a T. Integers are cut toward zero and wrap, floats stay finite, and NaN is 0.
template <class T>
T Narrow(lua_Number number) {
    if (std::isnan(number)) return T{};
    if constexpr (std::is_floating_point_v<T>) {
        const lua_Number limit = std::numeric_limits<T>::max();
        return static_cast<T>(std::clamp(number, -limit, limit));
    } else {
        constexpr lua_Number kLargestBelow64Bits = 0x1.fffffffffffffp62;
        return static_cast<T>(static_cast<int64_t>(std::clamp(number, -kLargestBelow64Bits, kLargestBelow64Bits)));
    }
}

// The check of an object argument: like tolua_isusertype, but a deleted object fails it.
bool IsLiveObject(lua_State* state, int index, const char* type, bool optional, tolua_Error* error);

inline bool IsStrictText(lua_State* state, int index, bool optional, tolua_Error* error) {
    *error = {index, 0, "string"};
    return lua_type(state, index) == LUA_TSTRING || (optional && lua_isnone(state, index));
}

// Raises the error of a failed check, as tolua_error does, and says so when the argument is a deleted object.
void RaiseArgumentError(lua_State* state, const char* message, tolua_Error* error);

template <class T>
T* ToObject(lua_State* state, int index, T* absent) {
    return lua_gettop(state) < index ? absent : ToObject<T>(state, index);
}

// A pointer result as its declared type. A cast to a derived class is checked; one to an unrelated class is refused.
template <class T, class From>
T* Result(From&& from) {
    if constexpr (std::is_convertible_v<From, const T*>) {
        return const_cast<T*>(static_cast<const T*>(from));
    } else {
        static_assert(std::is_base_of_v<std::remove_cvref_t<decltype(*from)>, T>, "wrong result type in the package");
        return const_cast<T*>(dynamic_cast<const T*>(from));
    }
}

// An object that the program owns.
template <class T>
void PushBorrowed(lua_State* state, const T* object, const char* type) {
    PushObject(state, ObjectHandle::Borrow(object), type);
}

// A new object, which the script owns.
template <class T>
void PushOwned(lua_State* state, T* object, const char* type) {
    PushObject(state, ObjectHandle::Own(object), type);
}

// A member of the object in the first argument. It ends with that object, and keeps an owned one alive.
template <class T>
void PushPart(lua_State* state, const T& part, const char* type) {
    ObjectHandle handle = ObjectHandle::Borrow(&part);
    if (const ObjectHandle* whole = ToHandle(state, 1)) handle.MakePartOf(*whole);
    PushObject(state, handle, type);
}

// A constant reference to a plain value becomes a copy, so that it neither dangles nor changes under the script.
template <class T>
void PushConstant(lua_State* state, const T& value, const char* type) {
    if constexpr (std::is_copy_constructible_v<T> && !std::is_polymorphic_v<T>) {
        PushOwned(state, new T(value), type);
    } else {
        PushPart(state, value, type);
    }
}

// Registers a class and, unless Base is void, how to convert between the two.
template <class T, class Base>
void DeclareClass(lua_State* state, const char* globalName, const char* type, const char* baseType) {
    if constexpr (!std::is_void_v<Base>) {
        NativeClass& native = ClassOf<T>();
        native.base = &ClassOf<Base>();
        native.toBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
        if constexpr (std::is_polymorphic_v<Base>) {
            native.fromBase = [](void* object) -> void* { return dynamic_cast<T*>(static_cast<Base*>(object)); };
        }
    }
    tolua_cclass(state, globalName, type, baseType, nullptr);
}

// Calls the function, and turns an exception into a Lua error: it must not unwind through the interpreter.
int CallGuarded(lua_State* state, lua_CFunction function);

template <lua_CFunction Function>
int Guarded(lua_State* state) {
    return CallGuarded(state, Function);
}

}  // namespace X7::lua

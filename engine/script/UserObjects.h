// Native objects on the Lua stack. tolua++ supplies the class tables and the type checks; the user data are ours, and
// each holds an ObjectHandle.
#pragma once

#include "engine/script/ObjectHandle.h"

struct lua_State;

namespace X7::lua {

// Prepares a new state: opens tolua++ and gives it the checked "tolua.cast".
void OpenUserObjects(lua_State* state);

// Declares a user type and ties its Lua name to its C++ type.
void DeclareType(lua_State* state, const char* type, const NativeClass& native);

// Pushes a user object of the named type; nil for a null pointer or a type that no package has declared. An object
// that the script already holds is pushed as the same Lua value, so it compares equal and works as a table key.
void PushObject(lua_State* state, const ObjectHandle& handle, const char* type);

// Pushes the object's address as light user data, and remembers the handle for "tolua.cast".
void PushPointer(lua_State* state, const ObjectHandle& handle);

// The handle behind a user object, or behind light user data that PushPointer made. Null for anything else.
const ObjectHandle* ToHandle(lua_State* state, int index);

// Null for nil, a deleted object and anything that is not a T.
template <class T>
T* ToObject(lua_State* state, int index) {
    const ObjectHandle* handle = ToHandle(state, index);
    return handle ? handle->As<T>() : nullptr;
}

// The script's "delete". It lets go of an object that the script made, and leaves the program's objects alone.
void ReleaseObject(lua_State* state, int index);

}  // namespace X7::lua

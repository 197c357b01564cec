#include "engine/script/Binding.h"

#include <exception>

namespace X7::lua {
namespace {

bool IsDeleted(lua_State* state, int index) {
    const ObjectHandle* handle = lua_type(state, index) == LUA_TUSERDATA ? ToHandle(state, index) : nullptr;
    return handle && !handle->IsAlive();
}

}  // namespace

bool IsLiveObject(lua_State* state, int index, const char* type, bool optional, tolua_Error* error) {
    if (!tolua_isusertype(state, index, type, optional, error)) return false;
    if (lua_isnoneornil(state, index)) return true;
    // Asking for the handle also keeps out other user data that a script has dressed in a class table.
    if (const ObjectHandle* handle = ToHandle(state, index); handle && handle->IsAlive()) return true;
    *error = {index, 0, type};
    return false;
}

void RaiseArgumentError(lua_State* state, const char* message, tolua_Error* error) {
    constexpr int kMarkerLength = 2;  // "#f" or "#v"
    if (error->index > 1 && IsDeleted(state, error->index)) {
        luaL_error(state, "%s\n     argument #%d is a deleted object; '%s' expected.\n", message + kMarkerLength,
                   error->index, error->type);
    }
    tolua_error(state, message, error);
}

int CallGuarded(lua_State* state, lua_CFunction function) {
    try {
        return function(state);
    } catch (const std::exception& failure) {
        lua_pushstring(state, failure.what());
    } catch (...) {
        lua_pushliteral(state, "unknown exception");
    }
    return luaL_error(state, "native call failed: %s", lua_tostring(state, -1));
}

}  // namespace X7::lua

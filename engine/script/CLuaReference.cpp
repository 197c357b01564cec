#include "engine/script/CLuaReference.h"

#include "engine/script/CLuaState.h"
#include "engine/script/Lua.h"

namespace X7 {

CLuaReference::CLuaReference(lua_State* state, int index) : m_pState(CLuaState::From(state)) {
    lua_pushvalue(state, index);
    m_iReference = luaL_ref(state, LUA_REGISTRYINDEX);
}

CLuaReference::~CLuaReference() {
    if (m_pState) luaL_unref(m_pState->GetLuaState(), LUA_REGISTRYINDEX, m_iReference);
}

CLuaState* CLuaReference::GetState() const {
    return m_pState;
}

void CLuaReference::Push(lua_State* state) const {
    if (m_pState && m_pState == CLuaState::From(state)) {
        lua_rawgeti(state, LUA_REGISTRYINDEX, m_iReference);
    } else {
        lua_pushnil(state);
    }
}

}  // namespace X7

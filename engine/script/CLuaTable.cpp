#include "engine/script/CLuaTable.h"

#include "engine/script/CLuaReference.h"
#include "engine/script/CLuaState.h"
#include "engine/script/Lua.h"

namespace X7 {
namespace {

int GetField(lua_State* state) {
    lua_gettable(state, 1);
    return 1;
}

int SetField(lua_State* state) {
    lua_settable(state, 1);
    return 0;
}

CLuaResults Access(CLuaState* host, lua_CFunction operation, std::span<const CLuaValue> arguments) {
    if (!host) return {.failed = true};
    lua_pushcfunction(host->GetLuaState(), operation);
    return host->CallTop(arguments);
}

}  // namespace

CLuaValue CLuaTable::Get(const CLuaValue& key) const {
    const CLuaValue arguments[] = {*this, key};
    const CLuaResults results = Access(m_pTable->GetState(), GetField, arguments);
    return results.failed ? CLuaValue() : results[0];
}

bool CLuaTable::Set(const CLuaValue& key, const CLuaValue& value) const {
    const CLuaValue arguments[] = {*this, key, value};
    return !Access(m_pTable->GetState(), SetField, arguments).failed;
}

}  // namespace X7

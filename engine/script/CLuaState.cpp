#include "engine/script/CLuaState.h"

#include "engine/script/CLuaReference.h"
#include "engine/script/Lua.h"
#include "engine/script/ScriptLoader.h"
#include "engine/script/UserObjects.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {
namespace {

// Its address is the registry key of a state's owner.
char ownerKey;

void SetOwner(lua_State* state, CLuaState* owner) {
    lua_pushlightuserdata(state, &ownerKey);
    lua_pushlightuserdata(state, owner);
    lua_rawset(state, LUA_REGISTRYINDEX);
}

std::string DescribeError(const CLuaValue& error) {
    if (double number = 0; error.GetNumber(number)) return platform::Printf("Lua Err Number: %f", number);
    std::string message = "(the error value is no text)";
    error.GetString(message);
    return "Lua Err Message: " + message;
}

}  // namespace

CLuaState::CLuaState() : m_pState(luaL_newstate(), lua_close) {
    lua_State* state = GetLuaState();
    SetOwner(state, this);
    luaL_openlibs(state);
    lua::OpenUserObjects(state);
    lua::OpenScriptLoader(state);
    // Existing scripts choose their desktop behaviour by this value.
    SetGlobal("SD_PLATFORM", "Windows");
}

CLuaState::~CLuaState() {
    ExpireHandles();
    SetOwner(GetLuaState(), nullptr);
}

CLuaState* CLuaState::From(lua_State* state) {
    lua_pushlightuserdata(state, &ownerKey);
    lua_rawget(state, LUA_REGISTRYINDEX);
    auto* owner = static_cast<CLuaState*>(lua_touserdata(state, -1));
    lua_pop(state, 1);
    return owner;
}

CLuaTable CLuaState::GetGlobals() const {
    return CLuaTable(std::make_shared<const CLuaReference>(GetLuaState(), LUA_GLOBALSINDEX));
}

std::unique_ptr<CLuaFunction> CLuaState::GetGlobalFunction(std::string_view name) const {
    return GetGlobal(name).GetFunction();
}

std::unique_ptr<CLuaFunction> CLuaState::GetTableFunction(std::string_view table, std::string_view field) const {
    const std::unique_ptr<CLuaTable> found = GetGlobal(table).GetTable();
    return found ? found->Get(field).GetFunction() : nullptr;
}

CLuaResults CLuaState::Run(std::string_view text) {
    const std::string chunk(text);
    if (luaL_loadbuffer(GetLuaState(), chunk.data(), chunk.size(), chunk.c_str()) != 0) return PopError();
    return CallTop();
}

CLuaResults CLuaState::CallTop(std::span<const CLuaValue> arguments) {
    const GUtWeak<CLuaState> self = this;
    const std::shared_ptr<lua_State> keepOpen = m_pState;
    lua_State* state = keepOpen.get();
    const int handler = lua_gettop(state);
    const int argumentCount = static_cast<int>(arguments.size());
    if (!lua_checkstack(state, argumentCount + LUA_MINSTACK)) {
        lua_pop(state, 1);
        lua_pushliteral(state, "stack overflow");
        return PopError();
    }

    lua_pushliteral(state, "ErrorHandler");
    lua_rawget(state, LUA_GLOBALSINDEX);
    lua_insert(state, handler);
    for (const CLuaValue& argument : arguments) argument.Push(state);

    CLuaResults results;
    results.failed = lua_pcall(state, argumentCount, LUA_MULTRET, lua_isfunction(state, handler) ? handler : 0) != 0;
    // The results may have filled the stack, and reading them takes a little room.
    if (lua_checkstack(state, LUA_MINSTACK)) {
        for (int index = handler + 1; index <= lua_gettop(state); ++index) {
            results.values.push_back(CLuaValue::FromStack(state, index));
        }
    }
    lua_settop(state, handler - 1);
    if (results.failed && self) Report(results[0]);
    return results;
}

CLuaResults CLuaState::PopError() {
    CLuaResults results{{CLuaValue::FromStack(GetLuaState(), -1)}, true};
    lua_pop(GetLuaState(), 1);
    Report(results[0]);
    return results;
}

void CLuaState::Report(const CLuaValue& error) const {
    const std::string text = DescribeError(error);
    if (m_eventHandler) {
        m_eventHandler(text.c_str());
    } else {
        debug_out.Error("CLuaFunction::Call", "%s", text.c_str());
    }
}

}  // namespace X7

#include "engine/script/ScriptLoader.h"

#include "engine/script/Lua.h"
#include "platform/FileSystem.h"
#include "platform/Gbk.h"

// A Lua error skips destructors, so no function here raises one while it holds a string.

namespace X7::lua {
namespace {

constexpr const char* kPackagePath = "./?.es;./?.lua";
constexpr int kFileSearcherSlot = 2;

ScriptFileLoader& ApplicationLoader() {
    static ScriptFileLoader loader;
    return loader;
}

int LoadFile(lua_State* state) {
    if (LoadScriptFile(state, luaL_checkstring(state, 1)) == 0) return 1;
    lua_pushnil(state);
    lua_insert(state, -2);
    return 2;
}

int DoFile(lua_State* state) {
    const char* path = luaL_checkstring(state, 1);
    lua_settop(state, 1);
    if (LoadScriptFile(state, path) != 0) return lua_error(state);
    lua_call(state, 0, LUA_MULTRET);
    return lua_gettop(state) - 1;
}

// Like LoadScriptFile, for the first file of the search path that exists. Without one, the message lists them all.
int LoadModule(lua_State* state, std::string name, std::string_view searchPath) {
    platform::gbk::Replace(name, ".", "/");
    std::string tried;
    for (std::string_view pattern : platform::gbk::Split(searchPath, LUA_PATHSEP)) {
        if (pattern.empty()) continue;
        std::string path(pattern);
        platform::gbk::Replace(path, LUA_PATH_MARK, name);
        if (const int status = LoadScriptFile(state, path.c_str()); status != LUA_ERRFILE) return status;
        lua_pop(state, 1);
        tried += "\n\tno file '" + path + "'";
    }
    lua_pushstring(state, tried.c_str());
    return LUA_ERRFILE;
}

// The entry of package.loaders for script files. Its upvalue is the "package" table.
int SearchModule(lua_State* state) {
    const char* name = luaL_checkstring(state, 1);
    lua_getfield(state, lua_upvalueindex(1), "path");
    if (!lua_isstring(state, -1)) return luaL_error(state, "'package.path' must be a string");
    const int status = LoadModule(state, name, lua_tostring(state, -1));
    if (status == 0 || status == LUA_ERRFILE) return 1;
    return luaL_error(state, "error loading module '%s':\n\t%s", name, lua_tostring(state, -1));
}

// Calls the library function in the first upvalue after converting as many leading paths as the second one says.
int CallWithNativePaths(lua_State* state) {
    for (int index = 1; index <= lua_tointeger(state, lua_upvalueindex(2)); ++index) {
        if (lua_type(state, index) != LUA_TSTRING) continue;
        lua_pushstring(state, platform::NativePath(lua_tostring(state, index)).c_str());
        lua_replace(state, index);
    }
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
    return lua_gettop(state);
}

void ConvertLibraryPaths(lua_State* state) {
    constexpr struct {
        const char* library;
        const char* name;
        int pathCount;
    } kFunctions[] = {{"io", "open", 1},   {"io", "lines", 1},  {"io", "input", 1},
                      {"io", "output", 1}, {"os", "remove", 1}, {"os", "rename", 2}};
    for (const auto& function : kFunctions) {
        lua_getglobal(state, function.library);
        lua_getfield(state, -1, function.name);
        lua_pushinteger(state, function.pathCount);
        lua_pushcclosure(state, CallWithNativePaths, 2);
        lua_setfield(state, -2, function.name);
        lua_pop(state, 1);
    }
}

}  // namespace

void SetScriptFileLoader(ScriptFileLoader loader) {
    ApplicationLoader() = std::move(loader);
}

int LoadScriptFile(lua_State* state, const char* path) {
    std::optional<std::string> text = ApplicationLoader() ? ApplicationLoader()(path) : platform::ReadFile(path);
    if (!text) {
        lua_pushfstring(state, "cannot open %s", path);
        return LUA_ERRFILE;
    }
    // Lua skips a first line that starts with '#'. As a comment it keeps the line numbers right.
    if (text->starts_with('#')) text->insert(0, "-- ");
    return luaL_loadbuffer(state, text->data(), text->size(), (std::string("@") + path).c_str());
}

void OpenScriptLoader(lua_State* state) {
    lua_register(state, "loadfile", LoadFile);
    lua_register(state, "dofile", DoFile);
    ConvertLibraryPaths(state);

    lua_getglobal(state, "package");
    lua_pushstring(state, kPackagePath);
    lua_setfield(state, -2, "path");
    lua_getfield(state, -1, "loaders");
    lua_pushvalue(state, -2);
    lua_pushcclosure(state, SearchModule, 1);
    lua_rawseti(state, -2, kFileSearcherSlot);
    lua_pop(state, 2);
}

}  // namespace X7::lua

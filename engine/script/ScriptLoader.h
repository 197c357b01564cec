// How script files reach a Lua state. Everything that loads one (native code, "require", "dofile" and "loadfile") goes
// through the application's loader, so paths may be GBK, use '\' and have any letter case.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct lua_State;

namespace X7::lua {

// Gives the bytes of a script file, or nothing when it cannot be read.
using ScriptFileLoader = std::function<std::optional<std::string>(std::string_view path)>;

// For all states. The default one, which an empty loader brings back, reads the file system.
void SetScriptFileLoader(ScriptFileLoader loader);

// Takes the place of luaL_loadfile: 0 with the chunk on the stack, or LUA_ERRFILE or LUA_ERRSYNTAX with a message.
int LoadScriptFile(lua_State* state, const char* path);

// Prepares a new state: replaces Lua's own loaders and sets the package path to ".es" and ".lua" files.
void OpenScriptLoader(lua_State* state);

}  // namespace X7::lua

// The Lua and tolua++ libraries, for the few files that use them directly.
#pragma once

#include <lua.hpp>
#include <tolua++.h>

// These deal in bare addresses, which outlive their objects. UserObjects.h has their replacements.
#pragma GCC poison tolua_pushusertype tolua_pushusertype_and_takeownership tolua_tousertype tolua_register_gc
// This one would pass the application's loader by. ScriptLoader.h has its replacement.
#pragma GCC poison luaL_loadfile

// The scripts' table "Utility": the machine, the desktop, files and embedded web pages. None of it raises an error.
#pragma once

struct lua_State;

namespace X7 {

// Leaves the table on the stack, as a Lua library does.
int OpenUtilityLibrary(lua_State* state);

}  // namespace X7

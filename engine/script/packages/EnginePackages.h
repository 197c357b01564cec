// The engine's script packages. Each open function registers one .pkg file of this folder in a state.
#pragma once

struct lua_State;

int tolua_enginemath_open(lua_State* state);
int tolua_audio_open(lua_State* state);
int tolua_object_open(lua_State* state);
int tolua_graphics_open(lua_State* state);
int tolua_ui_open(lua_State* state);

namespace X7 {

class CLuaState;

// Opens them all. Packages that derive from their classes come afterwards.
void OpenEnginePackages(CLuaState& state);

}  // namespace X7

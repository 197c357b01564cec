#include "client/model/Settings.h"

#include "engine/script/CLuaState.h"
#include "engine/script/ScriptLoader.h"

int tolua_settings_open(lua_State* state);

namespace X7 {

Pathes& GetPathes() {
    static Pathes pathes;
    return pathes;
}

Option& GetOption() {
    static Option option;
    return option;
}

void LoadGlobals(const char* fileName) {
    CLuaState state;
    state.SetEventHandler([](const char*) {});
    tolua_settings_open(state.GetLuaState());
    state.SetGlobal("path", &GetPathes());
    state.SetGlobal("option", &GetOption());
    if (lua::LoadScriptFile(state.GetLuaState(), fileName) == 0) state.CallTop();
}

}  // namespace X7

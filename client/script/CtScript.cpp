#include "client/script/CtScript.h"

#include "client/app/CtClient.h"
#include "client/script/MsgBoxPackage.h"
#include "client/script/UtilityLibrary.h"
#include "engine/script/Binding.h"
#include "engine/script/packages/EnginePackages.h"

int tolua_client_open(lua_State* state);
int tolua_effects_open(lua_State* state);
int tolua_gameobject_open(lua_State* state);
int tolua_lobbyui_open(lua_State* state);
int tolua_match_open(lua_State* state);
int tolua_player_open(lua_State* state);
int tolua_tables_open(lua_State* state);

namespace X7 {
namespace {

constexpr const char* kClientType = "CtClient";

int GetClient(lua_State* state) {
    lua::PushBorrowed(state, gClient, kClientType);
    return 1;
}

// A generated setter would take nil, and leave the program without its client.
int SetClient(lua_State* state) {
    constexpr int kValue = 2;
    tolua_Error error{kValue, 0, kClientType};
    if (lua_isnil(state, kValue) || !lua::IsLiveObject(state, kValue, kClientType, false, &error)) {
        lua::RaiseArgumentError(state, "#vinvalid type in variable assignment.", &error);
    }
    gClient = lua::ToObject<CtClient>(state, kValue);
    return 0;
}

void OpenClientPackage(lua_State* state) {
    tolua_client_open(state);
    tolua_module(state, nullptr, true);
    tolua_beginmodule(state, nullptr);
    tolua_variable(state, "gClient", GetClient, SetClient);
    tolua_endmodule(state);
}

}  // namespace

// Where two packages give a class the same method, the later one's holds.
void CtScript::OpenPackages() {
    lua_State* state = GetLuaState();
    lua_pop(state, OpenUtilityLibrary(state));
    OpenEnginePackages(GetState());
    tolua_effects_open(state);
    tolua_gameobject_open(state);
    tolua_lobbyui_open(state);
    tolua_player_open(state);
    OpenClientPackage(state);
    tolua_msgbox_open(state);
    RegisterMsgBoxFunction(state);
    tolua_match_open(state);
    tolua_tables_open(state);
    // The very same function, so that its errors carry the other name. A rename in a package would not do that.
    GetState().Run("rawset(MatchAwardEntry, 'GetAwardMoney', MatchAwardEntry.GetAwardChrisma)");
}

}  // namespace X7

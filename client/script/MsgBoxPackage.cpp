#include "client/script/MsgBoxPackage.h"

#include "client/ui/Notices.h"
#include "engine/script/Binding.h"
#include "zumi/Utility/GUtLog.h"

using namespace X7;

namespace {

enum Argument { kContent = 1, kTitle, kModal, kCountdown, kButtons, kFunction, kIcon };

constexpr int kMostButtons = 7;

// An explicit nil has been passed.
bool IsPassed(lua_State* state, Argument argument) {
    return !lua_isnone(state, argument);
}

int32_t ToInt(lua_State* state, int index) {
    return lua::Narrow<int32_t>(lua_tonumber(state, index));
}

int32_t ReadButtons(lua_State* state) {
    int32_t buttons = btStyle_None;
    for (int entry = 1; entry <= kMostButtons; ++entry) {
        lua_rawgeti(state, kButtons, entry);
        const bool isNumber = lua_isnumber(state, -1);
        buttons |= ToInt(state, -1);
        lua_pop(state, 1);
        if (!isNumber) break;
    }
    return buttons;
}

// Null when every argument will do.
const char* FindComplaint(lua_State* state) {
    if (!lua_isstring(state, kContent)) return "content is incorrected";
    if (IsPassed(state, kTitle) && !lua_isstring(state, kTitle)) return "title is incorrected";
    if (IsPassed(state, kButtons) && !lua_istable(state, kButtons)) return "button styles is incorrected, need table";
    if (IsPassed(state, kFunction) && !lua_isstring(state, kFunction)) return "strFuncName is incorrected";
    return nullptr;
}

int Lua_X7_MsgBox(lua_State* state) {
    if (const char* complaint = FindComplaint(state)) {
        debug_out.Error("Lua_X7_MsgBox Error!", "call X7_MsgBox failed, the param: %s", complaint);
        return 0;
    }
    const std::string title = IsPassed(state, kTitle) ? lua_tostring(state, kTitle) : GetDefaultMsgBoxTitle().Str();
    const bool modal = !IsPassed(state, kModal) || lua_toboolean(state, kModal);
    const int32_t countdown = IsPassed(state, kCountdown) ? ToInt(state, kCountdown) : kNoCountdown;
    const int32_t buttons = IsPassed(state, kButtons) ? ReadButtons(state) : btStyle_OK;
    const char* function = IsPassed(state, kFunction) ? lua_tostring(state, kFunction) : "";
    const int32_t icon = IsPassed(state, kIcon) ? ToInt(state, kIcon) : iconStyle_Information;

    const char* content = lua_tostring(state, kContent);
    lua_pushinteger(state, X7_MsgBox(state, content, title, modal, countdown, buttons, function, icon));
    return 1;
}

}  // namespace

int RegisterMsgBoxFunction(lua_State* state) {
    lua_register(state, "X7_MsgBox", lua::Guarded<Lua_X7_MsgBox>);
    return 1;
}

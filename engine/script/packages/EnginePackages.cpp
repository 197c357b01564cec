#include "engine/script/packages/EnginePackages.h"

#include "engine/script/CLuaState.h"

namespace X7 {

void OpenEnginePackages(CLuaState& state) {
    for (auto open : {tolua_enginemath_open, tolua_audio_open, tolua_object_open, tolua_graphics_open, tolua_ui_open}) {
        open(state.GetLuaState());
    }
}

}  // namespace X7

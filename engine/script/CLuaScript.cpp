#include "engine/script/CLuaScript.h"

#include "engine/script/Lua.h"
#include "engine/script/ScriptLoader.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {

int CLuaScript::Execute(std::string_view path) {
    constexpr const char* kTitle = "CLuaScript::Execute";
    const std::string file(path);
    const int status = lua::LoadScriptFile(GetLuaState(), file.c_str());
    if (status == LUA_ERRFILE) {
        lua_pop(GetLuaState(), 1);
        debug_out.Error(kTitle, "fail to open script file %s", file.c_str());
        return kOpenFailed;
    }
    const CLuaResults results = status == 0 ? m_state.CallTop() : m_state.PopError();
    if (!results.failed) return kExecuted;
    debug_out.Error(kTitle, "fail to parse script file %s", file.c_str());
    return kParseFailed;
}

}  // namespace X7

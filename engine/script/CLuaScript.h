// A script: a Lua state of its own, the files that were run in it, and calls of its functions by name.
#pragma once

#include <string_view>

#include "engine/script/CLuaState.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class CLuaScript : public GUtWeakTarget {
public:
    static constexpr int kExecuted = 0;
    static constexpr int kOpenFailed = -1;
    static constexpr int kParseFailed = -2;

    ~CLuaScript() override = default;

    CLuaState& GetState() { return m_state; }
    const CLuaState& GetState() const { return m_state; }
    lua_State* GetLuaState() const { return m_state.GetLuaState(); }

    // Runs a script file. An error while it runs counts as kParseFailed. Failures are logged.
    int Execute(std::string_view path);

    // Calls a global function if the script has it: `script.Call("OnPlayerChange", id, element)`.
    template <class... Arguments>
    CLuaResults Call(std::string_view function, const Arguments&... arguments) {
        return CallHook(m_state.GetGlobalFunction(function), arguments...);
    }

private:
    CLuaState m_state;
};

}  // namespace X7

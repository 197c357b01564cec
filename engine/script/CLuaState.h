// One Lua state with the host's standard set-up: the Lua libraries, the script loader, tolua++ and "SD_PLATFORM".
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "engine/script/CLuaFunction.h"
#include "engine/script/CLuaTable.h"
#include "engine/script/CLuaValue.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class CLuaState : public GUtWeakTarget {
public:
    // Receives the text of every script error. Without one, errors go to the main log.
    using EventHandler = std::function<void(const char* text)>;

    CLuaState();
    ~CLuaState() override;
    CLuaState(const CLuaState&) = delete;
    CLuaState& operator=(const CLuaState&) = delete;

    // The owner of a raw state or of any of its coroutines. Keep this, in a GUtWeak, rather than the raw state.
    static CLuaState* From(lua_State* state);
    lua_State* GetLuaState() const { return m_pState.get(); }

    void SetEventHandler(EventHandler handler) { m_eventHandler = std::move(handler); }

    CLuaTable GetGlobals() const;
    CLuaValue GetGlobal(std::string_view name) const { return GetGlobals().Get(name); }
    void SetGlobal(std::string_view name, const CLuaValue& value) { GetGlobals().Set(name, value); }

    // Null when there is no such function.
    std::unique_ptr<CLuaFunction> GetGlobalFunction(std::string_view name) const;
    std::unique_ptr<CLuaFunction> GetTableFunction(std::string_view table, std::string_view field) const;

    // Compiles and runs a piece of Lua text.
    CLuaResults Run(std::string_view text);

    // Pops the function on top of the stack and calls it, with the global "ErrorHandler" as the message handler.
    CLuaResults CallTop(std::span<const CLuaValue> arguments = {});
    // Pops the error value on top of the stack and reports it.
    CLuaResults PopError();

private:
    void Report(const CLuaValue& error) const;

    // A running call shares the state, so that deleting this object from inside it closes the state only afterwards.
    std::shared_ptr<lua_State> m_pState;
    EventHandler m_eventHandler;
};

}  // namespace X7

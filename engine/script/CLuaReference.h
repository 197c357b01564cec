// Keeps a Lua value from being collected. It may outlive its state, and then refers to nothing.
#pragma once

#include "zumi/Utility/GUtWeak.h"

struct lua_State;

namespace X7 {

class CLuaState;

class CLuaReference {
public:
    // To the value at a stack index; `state` may be a coroutine.
    CLuaReference(lua_State* state, int index);
    ~CLuaReference();
    CLuaReference(const CLuaReference&) = delete;
    CLuaReference& operator=(const CLuaReference&) = delete;

    // Null once the state is closed.
    CLuaState* GetState() const;
    // Pushes nil onto any state but its own.
    void Push(lua_State* state) const;

private:
    GUtWeak<CLuaState> m_pState;
    int m_iReference;
};

}  // namespace X7

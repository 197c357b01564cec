// A stage's script: a Lua state in which every package of the engine and of the client is open.
#pragma once

#include "engine/script/CLuaScript.h"

namespace X7 {

class CtScript : public CLuaScript {
public:
    CtScript() { OpenPackages(); }

private:
    void OpenPackages();
};

}  // namespace X7

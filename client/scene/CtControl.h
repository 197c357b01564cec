// Takes the input that the UI did not consume. It handles the client's hot keys and passes every event on to the
// "control" table of the stage's script.
#pragma once

#include <memory>

#include "engine/basic/Vector.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class CLuaFunction;
class CLuaScript;
class CtDebugInspector;

class CtControl : public GUtWeakTarget {
public:
    // The kernel and the UI system must exist.
    CtControl();
    ~CtControl() override;

    // Null drops the listeners. True when the script has all three; those that it has work either way.
    bool SetScript(CLuaScript* script);
    // Takes the kernel's mouse slots back from whoever has borrowed them.
    void BindMouse();

    // True when the script has consumed the event.
    bool OnKey(Vector2i position, uint16_t key, bool down);
    bool OnMouseMove(Vector2i position, Vector2i movement);
    bool OnWheel(Vector2i position, float steps);
    bool OnClose();

private:
    void OnHotKey(Vector2i position, uint16_t key);

    // Null unless the "debug" option is on.
    std::unique_ptr<CtDebugInspector> m_pInspector;
    std::unique_ptr<CLuaFunction> m_pKeyListener;
    std::unique_ptr<CLuaFunction> m_pMouseMoveListener;
    std::unique_ptr<CLuaFunction> m_pScrollListener;
};

}  // namespace X7

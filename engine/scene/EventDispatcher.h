// Where the application hooks into the kernel: slots for its events, and lists of timed callbacks in its tick.
#pragma once

#include <mutex>

#include "engine/basic/Array.h"
#include "engine/basic/Delegate.h"
#include "engine/basic/Vector.h"

namespace X7 {

class TreeNode;

class UpdateList {
public:
    // Returns the seconds until it wants to run again, or a negative number to leave the list.
    using Callback = Delegate<float()>;

    // From any thread, and from inside a callback.
    void Add(Callback callback, float delaySeconds = 0.0f);
    // Calls those that are due, the latest first.
    void Run();

private:
    struct UpdateEntry {
        float dueTime = 0.0f;
        Callback callback;
    };

    std::recursive_mutex m_lock;
    Array<UpdateEntry> m_aEntries;
};

// The slots are bound and called on the main thread. Those for input return whether they consumed the event.
struct EventDispatcher {
    // Once per tick, after the updates, unless the window is minimised.
    Delegate<void()> m_onFrame;
    // These three get what the UI did not consume.
    Delegate<bool(Vector2i position, uint16_t key, bool down)> m_onKey;
    Delegate<bool(Vector2i position, Vector2i movement)> m_onMouseMove;
    Delegate<bool(Vector2i position, float steps)> m_onWheel;
    // A configuration key that the kernel does not know, and the configuration being saved.
    Delegate<void(const TreeNode&)> m_onConfigKey;
    Delegate<void(TreeNode&)> m_onConfigSave;
    // The player asked to close the window.
    Delegate<bool()> m_onClose;

    UpdateList m_beforeScene;
    UpdateList m_afterScene;
    UpdateList m_afterUI;
};

}  // namespace X7

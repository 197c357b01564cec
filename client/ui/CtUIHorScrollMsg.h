// The room's news ticker: queued texts cross a strip from right to left, one behind the other.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/basic/String.h"
#include "zumi/Utility/GUtTimer.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class CtUISystem;
class _HorScrollMsg;

class CtUIHorScrollMsg : public GUtWeakTarget {
public:
    // X7_HorScrollMsg reaches it from here on.
    explicit CtUIHorScrollMsg(CtUISystem& ui);
    ~CtUIHorScrollMsg() override;

    void AddMsg(String text) { m_pending.push_back(std::move(text)); }
    void Update();

private:
    // Null when the layout lacks what an item needs.
    _HorScrollMsg* GetIdleItem();
    void Feed();
    void UpdateStrip();

    CtUISystem& m_ui;
    std::vector<std::unique_ptr<_HorScrollMsg>> m_aItems;
    // Ready or scrolling, the newest last.
    std::deque<_HorScrollMsg*> m_active;
    std::deque<String> m_pending;
    GUtTimer m_tick;
};

}  // namespace X7

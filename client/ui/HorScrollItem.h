// One text of the news ticker, in a frame of its own (the shell) that is copied from a template inside the strip.
#pragma once

#include "engine/basic/String.h"
#include "zumi/Utility/GUtTimer.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class CtUISystem;
class UIFrame;
class UILabel;

class _HorScrollMsg {
public:
    enum class State { Idle, Ready, Scrolling };

    explicit _HorScrollMsg(int index) : m_iIndex(index) {}

    bool Initialize(CtUISystem& ui);
    void SetText(String text);
    // Puts it just beyond the strip's right edge.
    void Prepare();
    void Start();
    // Once it has crossed the strip, it fades out and is idle again.
    void RetireIfDone();
    // The shell and the whole strip, at once.
    void Hide();

    State GetState() const { return m_eState; }
    bool HasFullyEntered() const;
    UIFrame* GetStrip() const { return m_pStrip; }

private:
    int m_iIndex;
    State m_eState = State::Idle;
    GUtTimer m_crossing;
    GUtWeak<UIFrame> m_pStrip;
    GUtWeak<UIFrame> m_pShell;
    GUtWeak<UILabel> m_pLabel;
};

}  // namespace X7

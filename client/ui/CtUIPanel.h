// The base of the floating description panels: a frame that is placed at a rectangle and faded in and out.
#pragma once

#include "client/ui/WidgetRules.h"
#include "engine/ui/UIFrame.h"

namespace X7 {

class CtUISystem;

class CtUIPanel : public GUtWeakTarget {
public:
    explicit CtUIPanel(CtUISystem* ui) : m_pUISystem(ui) {}
    ~CtUIPanel() override = default;

    virtual bool Initialize() { return true; }
    virtual void Show() { SetShown(m_pFrame, true, kFade); }
    virtual void Hide() { SetShown(m_pFrame, false, kFade); }

    UIFrame* GetFrame() const { return m_pFrame; }
    // In pixels. Without a frame these are false and null.
    bool SetPanelRect(float x, float y, float width, float height) {
        if (!m_pFrame) return false;
        m_pFrame->GetRegion().SetRect(x, y, width, height);
        return true;
    }
    UIRegion* GetPanelRegion() const { return m_pFrame ? &m_pFrame->GetRegion() : nullptr; }

protected:
    CtUISystem* m_pUISystem;
    // The subclass sets it.
    GUtWeak<UIFrame> m_pFrame;
};

}  // namespace X7

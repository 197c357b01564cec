// The base of every dialog. Its widgets belong to the UI and may go first, so a dialog keeps them in GUtWeak members,
// which Initialize fills through a WidgetBinder. Until that has succeeded the dialog has no window and hears no event.
#pragma once

#include "client/ui/WidgetRules.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class CtUISystem;
class UIFrame;

class CtUIDialog : public GUtWeakTarget {
public:
    CtUIDialog(const CtUIDialog&) = delete;
    CtUIDialog& operator=(const CtUIDialog&) = delete;
    ~CtUIDialog() override = default;

    // May run again, and then binds everything anew.
    virtual bool Initialize() = 0;
    // Initialize has succeeded, and the window still exists. Operations that others call begin by asking this.
    bool IsReady() const { return m_bComplete && m_pMainWidget; }

    CtUISystem& GetUISystem() const { return m_ui; }
    // Null unless the dialog is ready.
    UIFrame* GetWindow() const { return m_bComplete ? m_pMainWidget.Get() : nullptr; }
    bool IsWindowOpen() const;

protected:
    // The window shows and hides over `fade` seconds.
    explicit CtUIDialog(CtUISystem& ui, float fade = kAtOnce) : m_ui(ui), m_fFade(fade) {}

    // Showing also brings it to the front.
    void SetWindowShown(bool shown);
    void HideWindow() { SetWindowShown(false); }
    void SwapWindow() { SetWindowShown(!IsWindowOpen()); }

private:
    friend class WidgetFinder;

    CtUISystem& m_ui;
    float m_fFade;
    GUtWeak<UIFrame> m_pMainWidget;
    bool m_bComplete = false;
};

}  // namespace X7

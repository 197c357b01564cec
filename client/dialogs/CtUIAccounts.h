// The drop-down list of remembered accounts under the login dialog's account input. It leaves out the account that is
// typed; a row picks its account, and the row's close button forgets it.
#pragma once

#include "client/ui/CtUIList.h"

namespace X7 {

class CtUILogin;
class UISlider;

class CtUIAccounts : public CtUIList {
public:
    CtUIAccounts(CtUILogin& login, UIArea& loginFrame);

    bool Initialize() override;
    void ShowList(bool show);
    // Hides the list and releases the button that opened it.
    void Close();
    void Refresh();

private:
    void FindListFrame() override;
    void FindControlFrame() override;
    std::unique_ptr<CtUIListItem> CreateItem(int index) override;

    // How many entries do not fit, which is also the highest top index.
    int GetOverflow() const;
    void FitFrameToRows();
    void ShowScrollControls(bool show);
    void FillRows();
    String GetRowAccount(const UIArea* row) const;
    // The rows follow as the slider glides there.
    void ScrollTo(float topIndex);
    void ScrollBy(int rows);

    bool OnRowKey(UIArea* row, Vector2i position, uint16_t key, bool pressed) override;
    bool OnRowMouseOver(UIArea* row, bool entered) override;
    void OnRowCloseButton(UIArea* button);
    void OnControlMouseOver(UIArea* frame, bool entered);
    void OnSliderValue();
    void OnFrameScroll(UIArea* frame, Vector2i position, float notches);

    CtUILogin& m_login;
    GUtWeak<UIArea> m_pLoginFrame;
    GUtWeak<UISlider> m_pSlider;
    GUtWeak<UIButton> m_pUpButton;
    GUtWeak<UIButton> m_pDownButton;
    // By the name of the row's widget.
    std::map<String, String> m_rowAccounts;
};

}  // namespace X7

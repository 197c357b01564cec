// The login screen's register window. What it holds is up to its layout, and the login script opens it.
#pragma once

#include "client/ui/CtUIDialog.h"

namespace X7 {

class CtUIRegister : public CtUIDialog {
public:
    explicit CtUIRegister(CtUISystem& ui) : CtUIDialog(ui) {}

    bool Initialize() override;
    void ShowRegisterWindow(bool show) { SetWindowShown(show); }
    void SwapRegisterShow() { SwapWindow(); }
};

}  // namespace X7

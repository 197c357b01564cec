#include "client/dialogs/CtUIRegister.h"

#include "client/ui/WidgetBinder.h"

namespace X7 {

bool CtUIRegister::Initialize() {
    WidgetBinder bind(*this, {.layout = "register_layout",
                              .window = "Register_Window",
                              .errorTitle = "CtUIRegister::Initialize() Error!",
                              .missing = "can not find the window Register_Window"});
    bind.Click("RegisterClose_Btn", &CtUIRegister::HideWindow, ClickRule::AnyButRight);
    return bind.Complete();
}

}  // namespace X7

#include "client/ui/WidgetBinder.h"

#include "client/model/Settings.h"
#include "client/ui/CtUISystem.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {

WidgetFinder::WidgetFinder(CtUIDialog& dialog, const DialogLayout& layout) {
    *m_pProgress = {&dialog, layout};
    dialog.m_bComplete = false;
    dialog.m_pMainWidget = nullptr;

    CtUISystem& ui = dialog.GetUISystem();
    if (layout.layout && !Check(ui.LoadLayout(GetPathes().ui + layout.layout))) return;
    UIFrame* window = ui.FindFrame(nullptr, layout.window);
    if (!Check(window && window->IsOfClass(layout.windowType), layout.missing)) return;
    dialog.m_pMainWidget = window;
    m_pScope = window;
}

bool WidgetFinder::Complete() {
    if (m_pProgress->dialog) m_pProgress->dialog->m_bComplete = !HasFailed();
    return !HasFailed();
}

void WidgetFinder::Fail(const char* line) {
    if (std::exchange(m_pProgress->failed, true) || !line) return;
    const DialogLayout& layout = m_pProgress->layout;
    debug_out.DisplayMsg(layout.showBox, GUtLogType::Error, layout.errorTitle, "%s", line);
}

}  // namespace X7

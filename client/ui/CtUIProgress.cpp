#include "client/ui/CtUIProgress.h"

#include "client/model/Settings.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/WidgetBinder.h"
#include "engine/basic/Path.h"

namespace X7 {

bool CtUIProgress::Show(int textID, const char* layout, bool passEvents) {
    const std::string path = layout ? layout : GetPathes().ui + "progress";
    if ((!m_pWindow || path != m_strLayout) && !Load(path)) return false;

    SetText(textID);
    if (m_pAnimation) m_pAnimation->Start(1);
    m_bPassEvents = passEvents;
    ShowInFront(m_pWindow);
    return true;
}

bool CtUIProgress::Load(const std::string& path) {
    UIFrame* window = m_ui.LoadLayout(path) ? m_ui.FindFrame(nullptr, GetFileName(path)) : nullptr;
    if (!window) return false;
    // Nothing could close the earlier window after this.
    Close(true);

    WidgetBinder bind(*this, window);
    const auto blocks = [this] { return !m_bPassEvents; };
    bind.OnKey(window, blocks);
    bind.OnMouseMove(window, blocks);
    m_pWindow = window;
    m_pLabel = bind.Find<UILabel>("progress_lb");
    m_pAnimation = bind.Find<UIMovieClip>("progress_mc");
    m_strLayout = path;
    return true;
}

void CtUIProgress::SetText(int textID) {
    if (m_pLabel) m_pLabel->SetText(m_ui.GetText(textID));
}

void CtUIProgress::Close(bool reset) {
    if (m_pAnimation) m_pAnimation->Stop();
    SetShown(m_pWindow, false);
    if (!reset) return;
    m_pWindow = nullptr;
    m_pLabel = nullptr;
    m_pAnimation = nullptr;
}

}  // namespace X7

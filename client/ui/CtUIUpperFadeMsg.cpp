#include "client/ui/CtUIUpperFadeMsg.h"

#include "client/ui/CtUISystem.h"
#include "client/ui/WidgetBinder.h"

namespace X7 {

namespace {

constexpr float kLifetimeSeconds = 3;
constexpr float kFadeIn = 0.25f;
constexpr float kFadeOut = 0.5f;

}  // namespace

CtUIUpperFadeMsg::CtUIUpperFadeMsg(CtUISystem& ui) : CtUIDialog(ui) {
    ui.m_pUpperFadeMsg = this;
}

// The widgets stay, and nobody else would fade them out.
CtUIUpperFadeMsg::~CtUIUpperFadeMsg() {
    m_texts.clear();
    Refresh();
}

bool CtUIUpperFadeMsg::Initialize() {
    WidgetBinder bind(*this, {.window = "Common_Widget_Uppder_Fade_Msg_Frame",
                              .windowType = UIFrame::kTypeName,
                              .errorTitle = "CtUIUpperFadeMsg::Initialize()",
                              .missing = "get frame<Common_Widget_Uppder_Fade_Msg_Frame> from layout failed",
                              .showBox = false});
    for (size_t i = 0; i < kRowCount; ++i) {
        const UIFrame* row = bind.Find<UIFrame>(String::Formatted("Frm_Content%d", static_cast<int>(i) + 1));
        m_aLabels[i] = FindChild<UILabel>(row, "LabContent");
    }
    m_texts.clear();
    m_lifetime = GUtTimer(kLifetimeSeconds);
    return bind.Complete();
}

void CtUIUpperFadeMsg::AddMsg(String text) {
    if (!IsReady()) return;
    if (m_texts.empty()) m_lifetime.Restart();
    m_texts.push_back(std::move(text));
    if (m_texts.size() > kRowCount) m_texts.pop_front();
    Refresh();
}

void CtUIUpperFadeMsg::Update() {
    if (!m_lifetime.IsTimeUp()) return;
    m_lifetime.Restart();
    if (m_texts.empty()) return;
    m_texts.pop_front();
    Refresh();
}

void CtUIUpperFadeMsg::Refresh() {
    if (!IsReady()) return;
    for (size_t i = 0; i < kRowCount; ++i) {
        UILabel* label = m_aLabels[i];
        if (!label) continue;
        const bool used = i < m_texts.size();
        if (used) label->SetText(m_texts[i]);
        SetShown(label->GetParent(), used, used ? kFadeIn : kFadeOut);
    }
    GetWindow()->BringToFront();
}

}  // namespace X7

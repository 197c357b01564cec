#include "client/ui/HorScrollItem.h"

#include "client/ui/CtUICommonWidgets.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/WidgetLookup.h"
#include "client/ui/WidgetRules.h"
#include "engine/ui/UIFrame.h"
#include "engine/ui/UILabel.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {

namespace {

constexpr const char* kStrip = "Common_Widget_Hor_ScrollMsg_Frame";
constexpr float kPixelsPerSecond = 40;

bool Fail(const char* line) {
    debug_out.DisplayMsg(true, GUtLogType::Error, "_HorScrollMsg::Initialize() Error!", "%s", line);
    return false;
}

}  // namespace

bool _HorScrollMsg::Initialize(CtUISystem& ui) {
    if (!FindTop<UIFrame>(ui, kStrip)) ui.LoadLayout(CtUICommonWidgets::kLayout);
    m_pStrip = FindTop<UIFrame>(ui, kStrip);
    if (!m_pStrip) return Fail("can not find Common_Widget_Hor_ScrollMsg_Frame in the layout file");
    const UIFrame* model = FindChild<UIFrame>(m_pStrip, "FrmScrollShell_Temp");
    if (!model) return Fail("can not find FrmScrollShell_Temp Frame in layout file");

    m_pShell = AddChild<UIFrame>(m_pStrip, String::Formatted("FrmScrollShell_%d", m_iIndex));
    ui.CopyUILayout(m_pShell, model);
    m_pLabel = FindChild<UILabel>(m_pShell, "LabContent");
    return m_pLabel || Fail("can not find LabContent Frame in layout file");
}

void _HorScrollMsg::SetText(String text) {
    SetWidgetText(m_pLabel, std::move(text));
}

void _HorScrollMsg::Prepare() {
    m_eState = State::Ready;
    if (!m_pLabel) return;
    const float left = m_pStrip->GetRegion().GetWidth();
    m_pShell->GetRegion().SetLeft(0, left);
    m_pShell->GetRegion().SetRight(0, left + m_pLabel->GetLabel().MeasureWidth() + 1);
    m_pShell->UpdateLayout();
}

void _HorScrollMsg::Start() {
    m_eState = State::Scrolling;
    m_crossing = GUtTimer(0);
    if (!m_pShell) return;

    const UIRegion& strip = m_pStrip->GetRegion();
    const float width = m_pShell->GetRegion().GetAbsoluteWidth();
    m_crossing.SetPeriod((strip.GetWidth() + width) / kPixelsPerSecond);
    m_pShell->Show(kFade);
    m_pStrip->BringToFront();
    m_pShell->MoveTo(strip.GetLeft() - width, m_pShell->GetRegion().GetTop(), m_crossing.GetPeriod());
}

void _HorScrollMsg::RetireIfDone() {
    if (m_eState != State::Scrolling || !m_crossing.IsTimeUp()) return;
    SetShown(m_pShell, false, kFade);
    m_eState = State::Idle;
}

void _HorScrollMsg::Hide() {
    SetShown(m_pShell, false);
    SetShown(m_pStrip, false);
}

bool _HorScrollMsg::HasFullyEntered() const {
    return !m_pShell || m_pShell->GetRegion().GetRight() < m_pStrip->GetRegion().GetRight();
}

}  // namespace X7

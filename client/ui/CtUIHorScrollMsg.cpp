#include "client/ui/CtUIHorScrollMsg.h"

#include "client/ui/CtUISystem.h"
#include "client/ui/HorScrollItem.h"
#include "client/ui/WidgetRules.h"
#include "engine/ui/UIFrame.h"

namespace X7 {

namespace {

using State = _HorScrollMsg::State;

// The frames move by themselves in between.
constexpr float kTickSeconds = 0.3f;

}  // namespace

CtUIHorScrollMsg::CtUIHorScrollMsg(CtUISystem& ui) : m_ui(ui), m_tick(kTickSeconds) {
    ui.m_pHorScrollMsg = this;
}

// The widgets stay, and nobody else would hide them.
CtUIHorScrollMsg::~CtUIHorScrollMsg() {
    for (const auto& item : m_aItems) item->Hide();
}

void CtUIHorScrollMsg::Update() {
    if (!m_tick.IsTimeUp()) return;
    m_tick.Restart();
    if (m_pending.empty() && m_active.empty()) return;

    for (_HorScrollMsg* item : m_active) {
        item->GetState() == State::Ready ? item->Start() : item->RetireIfDone();
    }
    std::erase_if(m_active, [](const _HorScrollMsg* item) { return item->GetState() == State::Idle; });
    Feed();
    UpdateStrip();
}

void CtUIHorScrollMsg::Feed() {
    if (m_pending.empty() || (!m_active.empty() && !m_active.back()->HasFullyEntered())) return;
    if (_HorScrollMsg* item = GetIdleItem()) {
        item->SetText(std::move(m_pending.front()));
        item->Prepare();
        m_active.push_back(item);
    }
    m_pending.pop_front();
}

_HorScrollMsg* CtUIHorScrollMsg::GetIdleItem() {
    const auto idle = std::find_if(m_aItems.rbegin(), m_aItems.rend(),
                                   [](const auto& item) { return item->GetState() == State::Idle; });
    const int count = static_cast<int>(m_aItems.size());
    _HorScrollMsg& item =
        idle != m_aItems.rend() ? **idle : *m_aItems.emplace_back(std::make_unique<_HorScrollMsg>(count));
    return item.Initialize(m_ui) ? &item : nullptr;
}

void CtUIHorScrollMsg::UpdateStrip() {
    UIFrame* strip = m_aItems.empty() ? nullptr : m_aItems.front()->GetStrip();
    if (!strip) return;
    if (m_active.empty()) {
        strip->Hide(kFade);
    } else if (!strip->IsShown()) {
        ShowInFront(strip, kFade);
    }
}

}  // namespace X7

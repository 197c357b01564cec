#include "engine/ui/UI.h"

#include "engine/ui/UIDrawQueue.h"
#include "engine/ui/UITooltip.h"

namespace X7 {

UI::UI(IGraphics* graphics, IAudio* audio)
    : UIRoot(graphics, audio),
      m_pQueue(std::make_unique<UIDrawQueue>()),
      m_pTooltip(std::make_unique<UITooltip>(*this)) {}

UI::~UI() = default;

void UI::Render() {
    IGraphics* graphics = GetGraphics();
    if (!graphics) return;

    UpdateLayout();
    m_pQueue->Begin(GetDesktop().GetRect());
    GetDesktop()._Draw(*m_pQueue);
    if (const UIArea* focus = GetKeyboardFocus(); focus && focus->IsShown()) focus->OnDrawPopup(*m_pQueue);
    m_pTooltip->Draw(*m_pQueue, GetRouter().GetTooltipArea());
    m_pQueue->Flush(*graphics);
}

}  // namespace X7

#include "client/ui/CtUISystemPrompt.h"

#include "client/app/CtClient.h"
#include "client/app/accounts/CtSysPrompt.h"
#include "client/dialogs/CtUIRoom.h"
#include "client/ui/CtUIListEx.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/CtUIToolTip.h"
#include "client/ui/WidgetBinder.h"
#include "zumi/Utility/GUtTime.h"

namespace X7 {

namespace {

enum RowLabel { kSubjectLabel, kTimeLabel };

void ChangeHintCount(int32_t change) {
    const CtUIRoom* room = CtUIRoom::Current();
    if (!room) return;
    CtUIToolTip& toolTip = *room->GetToolTip();
    toolTip.SetHintCount(std::max(toolTip.GetHintCount() + change, 0));
}

}  // namespace

CtUISystemPrompt::CtUISystemPrompt(CtUISystem& ui) : CtUIDialog(ui) {}

CtUISystemPrompt::~CtUISystemPrompt() = default;

bool CtUISystemPrompt::Initialize() {
    WidgetBinder bind(*this, {.window = "SystemPrompt Window",
                              .errorTitle = "CtUISystemPrompt::Initialize() Error!",
                              .missing = "UIWindow(SystemPrompt Window) is not exist"});
    bind.Click(bind.Require<UIButton>("Close Button", "UIButton(Close Button) is not exist"),
               &CtUISystemPrompt::HideWindow);
    if (!bind.Complete()) return false;

    m_pList = std::make_unique<CtUIListEx>(&GetUISystem(), GetWindow());
    m_pList->Initialize();
    m_pList->SetItemLeftCallback({this, &CtUISystemPrompt::OnPromptButton});
    bind.OnKey(GetWindow(), ConsumeAllKeys);
    bind.OnScroll(GetWindow(), std::bind_front(&CtUIListEx::OnWheel, m_pList.get()));

    if (!m_pStore) {
        m_pStore = std::make_unique<CtSysPrompt>(gClient->GetUserDB(), [] { ChangeHintCount(1); });
        m_pStore->Initialize();
    }
    return true;
}

void CtUISystemPrompt::AddPrompt(const GUtString& subject, const GUtString& content) {
    if (m_pStore) m_pStore->AddPrompt(subject.Str(), content.Str());
}

void CtUISystemPrompt::Refresh() {
    if (!IsReady()) return;
    SetWindowShown(true);
    m_pList->FocusList();
    for (const auto& [time, prompt] : m_pStore->GetPrompts()) {
        GUtString timeText;
        GUtGetTimeStringOf(timeText, static_cast<uint32_t>(time));
        CtUIListItemVir* item = m_pList->AddItem(time);
        item->SetLabel(kSubjectLabel, prompt.m_strSubject);
        item->SetLabel(kTimeLabel, timeText);
    }
    m_pList->Refresh();
}

void CtUISystemPrompt::Toggle() {
    IsWindowOpen() ? HideWindow() : Refresh();
}

void CtUISystemPrompt::OnPromptButton(int32_t time, bool pressed) {
    if (!pressed) return;
    m_pStore->RemovePrompt(time);
    m_pList->RemoveItem(time);
    Refresh();
    ChangeHintCount(-1);
}

}  // namespace X7

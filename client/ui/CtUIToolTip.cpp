#include "client/ui/CtUIToolTip.h"

#include "client/app/CtClient.h"
#include "client/dialogs/CtUIFriend.h"
#include "client/dialogs/CtUIMail.h"
#include "client/dialogs/CtUIRoom.h"
#include "client/systems/chat/SCtChatSystem.h"
#include "client/ui/CtUISystemPrompt.h"
#include "client/ui/WidgetBinder.h"

namespace X7 {

namespace {

constexpr const char* kDigitFaces[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};

}  // namespace

// The last three digits, without leading zeros.
void CtUIToolTip::Counter::Draw() const {
    if (!digits[0] || !digits[1] || !digits[2]) return;
    const int32_t shown = count % 1000;
    digits[0]->SetFace(shown >= 100 ? kDigitFaces[shown / 100] : "");
    digits[1]->SetFace(shown >= 10 ? kDigitFaces[shown / 10 % 10] : "");
    digits[2]->SetFace(count > 0 ? kDigitFaces[shown % 10] : "");
}

void CtUIToolTip::Counter::Play(bool loop) const {
    animation->SetLooping(loop);
    animation->Start();
}

bool CtUIToolTip::Initialize() {
    WidgetBinder bind(*this, {.layout = "tooltip",
                              .window = "ToolTip_Window",
                              .errorTitle = "CtUIToolTip::Initialize()",
                              .missing = "can not find window<ToolTip_Window>",
                              .showBox = false});
    const auto bindCounter = [&](Counter& counter, const char* name) {
        auto button = bind.Within<UIButton>(name);
        button.OnMouseOver(button.GetWidget(), [&counter](UIArea*, bool entered) {
            if (counter.animation) entered ? counter.Play(true) : counter.animation->Stop();
        });
        counter.animation = button.Find<UIMovieClip>("animation");
        const auto number = button.Under(button.Find<UIFrame>("Num"));
        counter.digits = {number.Find<UISubPicture>("Hundreds"), number.Find<UISubPicture>("Tens"),
                          number.Find<UISubPicture>("Units")};
        return button.GetWidget();
    };
    bind.Click(bindCounter(m_mail, "mail_bt"), &CtUIToolTip::OnMailClick);
    bind.Click(bindCounter(m_hint, "hint_bt"), &CtUIToolTip::OnHintClick);
    bind.Click(bindCounter(m_message, "message_bt"), &CtUIToolTip::OnMessageClick);
    UpdateCounters();
    return bind.Complete();
}

void CtUIToolTip::SetCount(Counter& counter, int32_t count) {
    counter.count = count;
    counter.Draw();
}

void CtUIToolTip::UpdateCounters() {
    for (const Counter* counter : {&m_mail, &m_hint, &m_message}) counter->Draw();
}

void CtUIToolTip::AnimateStep() {
    for (const Counter* counter : {&m_mail, &m_hint, &m_message}) {
        if (counter->count > 0 && counter->animation && !counter->animation->IsPlaying()) counter->Play(false);
    }
}

std::deque<chat::ChatEnds>::iterator CtUIToolTip::FindNotice(const chat::ChatEnds& notice) {
    return std::ranges::find_if(
        m_notices, [&](const chat::ChatEnds& queued) { return queued.AreBetween(notice.first.id, notice.second.id); });
}

void CtUIToolTip::AddNotice(const chat::ChatEnds& notice) {
    if (FindNotice(notice) == m_notices.end()) m_notices.push_front(notice);
    SetCount(m_message, static_cast<int32_t>(m_notices.size()));
}

void CtUIToolTip::RemoveNotice(const chat::ChatEnds& notice) {
    if (const auto queued = FindNotice(notice); queued != m_notices.end()) m_notices.erase(queued);
    SetCount(m_message, static_cast<int32_t>(m_notices.size()));
}

void CtUIToolTip::OnMailClick() {
    if (CtUIRoom* room = CtUIRoom::Current()) room->GetMail()->SwapMailShow();
}

void CtUIToolTip::OnHintClick() {
    if (CtUIRoom* room = CtUIRoom::Current()) room->GetSystemPrompt()->Toggle();
}

void CtUIToolTip::OnMessageClick() {
    if (m_notices.empty()) {
        if (CtUIRoom* room = CtUIRoom::Current()) room->GetUIFriend()->OnFriendButton();
        return;
    }
    // A copy, since opening the conversation erases the notice.
    const chat::ChatEnds notice = m_notices.front();
    if (auto* chat = gClient->FindSystem<chat::SCtChatSystem>()) {
        const auto& [first, second] = notice;
        chat->GetPrivateChat().OpenPrivateChatSession(first.id, first.name, second.id, second.name);
    }
    RemoveNotice(notice);
}

}  // namespace X7

#include "client/dialogs/CtUIPrivateChatChildDialog.h"

#include "client/app/CtClient.h"
#include "client/dialogs/CtUIPrivateChatDialog.h"
#include "client/dialogs/CtUIRoom.h"
#include "client/model/CtPlayer.h"
#include "client/model/TableText.h"
#include "client/model/TextID.h"
#include "client/systems/chat/SCtChatSystem.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/CtUIToolTip.h"
#include "client/ui/Notices.h"
#include "client/ui/WidgetBinder.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {

namespace {

constexpr Color3f kHeaderColor{1, 0, 0};
constexpr Color3f kBodyColor{0, 0, 0};
// Of "2010-03-05" in "2010-03-05 08:04:09".
constexpr size_t kDateLength = 10;

}  // namespace

CtUIPrivateChatChildDialog::CtUIPrivateChatChildDialog(CtUIPrivateChatDialog& parent, int number)
    : CtUIDialog(parent.GetUISystem(), kFade), m_parent(parent), m_iNumber(number) {}

bool CtUIPrivateChatChildDialog::Initialize() {
    // A window that an earlier region has left behind serves again.
    const std::string name = platform::Printf("Private_Chat_Dialog_Window_%d", m_iNumber);
    if (!GetUISystem().CopyUILayout(AddTop<UIWindow>(GetUISystem(), name), m_parent.GetWindow())) {
        debug_out.Error("CtUIPrivateChatChildDialog::Initialize() Error!",
                        "copy child dialog<%d> ui from tempate failed", m_iNumber);
        return false;
    }

    using Self = CtUIPrivateChatChildDialog;
    WidgetBinder bind(*this, name.c_str());
    m_pTitle = bind.Find<UILabel>("Title_Label");
    bind.Click("window_close_bt", &Self::_OnBtnClose, ClickRule::AnyButRight);
    bind.Click("close_bt", &Self::_OnBtnClose, ClickRule::AnyButRight);
    bind.Click("send_bt", &Self::Send, ClickRule::AnyButRight);
    m_pSlider = bind.Find<UISlider>("list_slider");
    bind.OnValueChange(m_pSlider, &Self::OnSliderValue);
    m_pInput = bind.Find<UIInput>("Message Input");
    bind.OnKey(m_pInput, [this](UIArea*, Vector2i, uint16_t key, bool pressed) {
        if (pressed && IsEnterKey(key)) Send();
    });
    m_pChatArea = bind.Find<UITextArea>("Chat_area");
    bind.OnKey(m_pChatArea, ConsumeAllKeys);
    bind.OnScroll(m_pChatArea, &Self::OnChatAreaScroll);
    return bind.Complete();
}

void CtUIPrivateChatChildDialog::SetSession(chat::SCtPrivateChatSession* session) {
    m_pSession = session;
    if (!session) return;
    if (m_pChatArea) m_pChatArea->Clear();

    const auto& [peer, local] = session->GetEnds();
    const CtMainPlayer* player = gClient->GetMainPlayer();
    SetWidgetText(m_pTitle, player && player->GetPlayerName() == local.name
                                ? TableText(TextID::PrivateTitleMine, "我"_gbk, peer.name)
                                : TableText(TextID::PrivateTitleOthers, local.name, peer.name));
}

void CtUIPrivateChatChildDialog::Open() {
    if (!IsReady()) return;
    RefreshHistory();
    // A window that is still fading out counts as closed.
    if (!GetWindow()->IsShown()) SetWidgetText(m_pInput, "");
    SetWindowShown(true);
    if (CtUIRoom* room = CtUIRoom::Current(); room && m_pSession)
        room->GetToolTip()->RemoveNotice(m_pSession->GetEnds());
}

void CtUIPrivateChatChildDialog::Close() {
    HideWindow();
    SetSession(nullptr);
}

void CtUIPrivateChatChildDialog::RefreshHistory() {
    if (!m_pSession || !m_pChatArea) return;
    const std::string today = chat::GetChatLogTime().Str().substr(0, kDateLength);
    auto& log = m_pSession->GetLog();
    for (auto line = log.rbegin(); line != log.rend(); ++line) {
        if (std::exchange(line->pending, false)) AppendLine(*line, today);
    }
    m_pChatArea->SetScroll(0);
    if (m_pSlider) m_pSlider->SetValue(0);
}

void CtUIPrivateChatChildDialog::AppendLine(const chat::PrivateChatLog& line, std::string_view today) {
    std::string_view time = line.time;
    const bool isToday = time.starts_with(today);
    if (isToday) time.remove_prefix(std::min(time.size(), kDateLength + 1));

    const bool isMine = line.sender.id == m_pSession->GetEnd2().id;
    const int32_t header = isMine ? TextID::PrivateHeaderMine : TextID::PrivateHeaderPeer;
    const int32_t body = isToday ? TextID::PrivateBodyToday : TextID::PrivateBodyEarlier;
    m_pChatArea->AddParagraph(TableText(header, line.sender.name, time), nullptr, kHeaderColor);
    m_pChatArea->AddParagraph(TableText(body, line.content), nullptr, kBodyColor);
}

bool CtUIPrivateChatChildDialog::Send() {
    const String text = GetWidgetText(m_pInput);
    const CtMainPlayer* player = gClient->GetMainPlayer();
    if (text.IsEmpty() || !player || !m_pSession) return false;

    const bool toSelf = m_pSession->GetEnd1().id == player->GetPlayerID();
    if (toSelf) {
        X7_UpperFadeMsg(TableText(TextID::PrivateToSelf));
    } else {
        m_pSession->GetOwner().GetChatSystem().SendPrivateMsg({text.Str(), m_pSession->GetEnds()});
    }
    m_pInput->SetText("");
    m_pInput->SetFocus();
    return !toSelf;
}

void CtUIPrivateChatChildDialog::OnChatAreaScroll(UIArea*, Vector2i, float notches) {
    const int lines = m_pChatArea->GetLineCount();
    if (m_pSlider && lines > 0) m_pSlider->SetValue(m_pSlider->GetValue() + notches / lines);
}

void CtUIPrivateChatChildDialog::OnSliderValue() {
    if (m_pChatArea) m_pChatArea->SetScroll(m_pSlider->GetValue());
}

void CtUIPrivateChatChildDialog::_OnBtnClose() {
    chat::SCtPrivateChat* privateChat = m_parent.GetPrivateChat();
    if (m_pSession && privateChat)
        return privateChat->ClosePrivateChat(m_pSession->GetEnd1().id, m_pSession->GetEnd2().id);

    debug_out.Error("CtUIPrivateChatChildDialog::_OnBtnClose() Error!", "the chat session is null of dialog<%d>",
                    m_iNumber);
    // Its session has been removed, and nothing else would take the window away.
    HideWindow();
}

}  // namespace X7

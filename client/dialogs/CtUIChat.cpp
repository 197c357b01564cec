#include "client/dialogs/CtUIChat.h"

#include "client/app/CtClient.h"
#include "client/app/CtRegionStage.h"
#include "client/model/PlayerSystem.h"
#include "client/model/TableText.h"
#include "client/model/TextID.h"
#include "client/model/tables/LookupTables.h"
#include "client/model/tables/MatchTable.h"
#include "client/model/tables/TableCenter.h"
#include "client/systems/chat/SCtChatSystem.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/WidgetBinder.h"
#include "engine/render/IFont.h"
#include "platform/Gbk.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {

namespace {

struct PageInfo {
    chat::Channel channel;
    const char* area;
    int32_t nameID;
    uint32_t color;
};

// In the order of CtUIChat::Page.
constexpr PageInfo kPages[] = {
    {chat::kChannelGeneral, "Message General", TextID::ChannelGeneral, 0x6EF0FF},
    {chat::kChannelRegion, "Message Region", TextID::ChannelRegion, 0xFFFFFF},
    {chat::kChannelDesk, "Message Desk", TextID::ChannelDesk, 0xFFFFFF},
    {chat::kChannelSpeaker, "Message Private", TextID::ChannelSpeaker, 0x00FFFF},
};

CtRegionStage* GetRegionStage() {
    return gClient ? gClient->GetRegionStage() : nullptr;
}

bool SitsAtMyDesk(int32_t playerID) {
    const CtRegionStage* stage = GetRegionStage();
    if (!stage) return false;
    const Player* other = stage->GetPlayerSystem().GetPlayer(playerID);
    const Player* me = stage->GetMainPlayer();
    return other && me && other->GetMatchID() == me->GetMatchID() && other->GetDeskID() == me->GetDeskID();
}

}  // namespace

void ShowChatLine(int32_t channel, int32_t senderID, std::string_view senderName, std::string_view text) {
    const CtUISystem* ui = CtUISystem::GetInstance();
    if (CtUIChat* window = ui ? ui->GetUIChat() : nullptr) window->AddMessage(channel, senderID, senderName, text);
}

bool CtUIChat::Initialize() {
    WidgetBinder bind(*this, "Chat Frame");
    const auto onWheel = [this](UIArea*, Vector2i, float notches) { ScrollBy(static_cast<int>(notches)); };
    bind.OnScroll(bind.GetWidget(), onWheel);
    for (int page = 0; page < kPageCount; ++page) {
        m_aAreas[page] = bind.Require<UITextArea>(kPages[page].area);
        bind.OnScroll(m_aAreas[page], onWheel);
    }

    m_pChannelList = bind.Require<UIList>("Channel List");
    bind.OnValueChange(m_pChannelList, [this] { SetChatChannel(GetWidgetText(m_pChannelList)); });
    bind.OnKey(m_pChannelList, ConsumeMouseKeys);
    m_pInput = bind.Require<UIInput>("Message Input");
    bind.OnKey(m_pInput, &CtUIChat::OnInputKey);

    const auto addButton = [&](const char* name, auto handler) {
        UIButton* button = bind.Require<UIButton>(name);
        bind.Click(button, handler, ClickRule::LeftPress);
        return button;
    };
    addButton("SCrollUp Button", [this] { ScrollBy(1); });
    addButton("SCrollDown Button", [this] { ScrollBy(-1); });
    m_pSlider = bind.Require<UISlider>("Message Slider");
    bind.OnValueChange(m_pSlider, &CtUIChat::OnSliderValue);
    m_pOpenButton = addButton("Open Button", [this] { SetFolded(false); });
    m_pCloseButton = addButton("Close Button", [this] { SetFolded(true); });

    if (!bind.Complete()) return false;
    for (UITextArea* area : m_aAreas) area->Clear();
    m_throttle.SetPeriod(0);
    return true;
}

void CtUIChat::AddMessage(int32_t channel, int32_t senderID, std::string_view senderName, std::string_view text) {
    const std::string line = std::string(senderName).append(": ").append(text);
    const auto showIn = [&](std::initializer_list<Page> pages) {
        for (Page page : pages) AddLines(page, line, kPages[page].color);
    };
    switch (channel) {
        case chat::kChannelGeneral: return SitsAtMyDesk(senderID) ? showIn({kGeneral, kDesk}) : showIn({kGeneral});
        case chat::kChannelSpeaker: return showIn({kSpeaker, kGeneral, kDesk});
        case chat::kChannelRegion: return showIn({kRegion, kGeneral});
        case chat::kChannelDesk:
            showIn({kDesk, kGeneral});
            if (CtRegionStage* stage = GetRegionStage()) stage->OnPlayerTalkInDesk(senderID, text);
    }
}

void CtUIChat::AddLines(Page page, std::string_view text, uint32_t color) {
    constexpr std::string_view kLineBreak = "[CRLF]";
    UITextArea* area = m_aAreas[page];
    if (!IsReady() || !area) return;

    Color3f unpacked;
    unpacked.SetPacked(color);
    for (int count = 0; count < kMostLinesPerText; ++count) {
        const size_t end = platform::gbk::Find(text, kLineBreak);
        if (const std::string_view line = text.substr(0, end); !line.empty())
            area->AddParagraph(line, nullptr, unpacked);
        if (end == platform::gbk::npos) break;
        text.remove_prefix(end + kLineBreak.size());
    }
}

void CtUIChat::SetChatChannel(std::string_view name) {
    if (!IsReady()) return;
    const PageInfo* named =
        std::ranges::find_if(kPages, [name](const PageInfo& page) { return TableText(page.nameID).Str() == name; });
    m_ePage = named == std::end(kPages) ? kGeneral : static_cast<Page>(named - kPages);

    if (m_pSlider && m_aAreas[m_ePage]) m_pSlider->SetValue(m_aAreas[m_ePage]->GetScroll());
    SetWidgetText(m_pChannelList, name);
    for (int page = 0; page < kPageCount; ++page) SetShown(m_aAreas[page], page == m_ePage);
}

chat::Channel CtUIChat::GetChannel() const {
    return kPages[m_ePage].channel;
}

bool CtUIChat::SendChatMsg(const char* text) {
    const CtRegionStage* stage = GetRegionStage();
    const Player* player = stage ? stage->GetMainPlayer() : nullptr;
    if (!player || !IsReady()) return false;
    if (player->IsBufferShutup() && !player->IsBufferGodbless()) {
        ShowNotice(TextID::ChatMuted);
        return false;
    }

    auto& chat = *stage->FindSystem<chat::SCtChatSystem>();
    if (chat.PreProcessCmd(text)) {
        debug_out.DisplayMsg(false, "CtUIChat::SendChatMsg()", "execute gm cmd:%s", text);
        return true;
    }
    if (!IsChatAllowed(*player)) return false;

    const GUtString masked = gClient->GetTableCenter()->GetKeywordTable()->Filter(text);
    if (m_ePage == kSpeaker) {
        chat.SendSpeakerMsg(masked);
    } else if (m_throttle.IsTimeUp()) {
        chat.SendGroupMsg(masked, GetChannel());
        m_throttle = GUtTimer(kSendInterval);
    } else {
        ShowNotice(TextID::ChatTooFast);
    }
    return true;
}

bool CtUIChat::IsChatAllowed(const Player& player) const {
    if (GetWidgetText(m_pChannelList).View() == "喇叭"_gbk) return true;
    const MatchEntry* match = gClient->GetTableCenter()->GetMatchEntry(player.GetMatchID());
    return match && match->CanChat();
}

void CtUIChat::ShowNotice(int32_t textID) {
    AddMessage(GetChannel(), 0, "", TableText(textID));
}

int CtUIChat::GetVisibleLines() const {
    const IFont* font = GetUISystem().GetDefaultFont();
    if (!font || font->GetSize() == 0 || !m_aAreas[kGeneral]) return 0;
    return std::max(m_aAreas[kGeneral]->GetRegion().GetHeight() / static_cast<int>(font->GetSize()) - 1, 0);
}

void CtUIChat::ScrollBy(int lines) {
    const UITextArea* area = m_aAreas[m_ePage];
    if (!area || !m_pSlider) return;
    const auto count = static_cast<int>(area->GetParagraphs().size());
    if (count > GetVisibleLines()) m_pSlider->SetValue(m_pSlider->GetValue() + static_cast<float>(lines) / count);
}

// A folded window leaves a strip as high as its close button above the bottom edge.
void CtUIChat::SetFolded(bool folded) {
    if (!m_pCloseButton) return;
    SetShown(m_pOpenButton, folded);
    SetShown(m_pCloseButton, !folded);

    UIRegion& frame = GetWindow()->GetRegion();
    const int visible = folded ? m_pCloseButton->GetRegion().GetHeight() : frame.GetHeight();
    frame.SetTop(1, -visible);
    frame.SetBottom(1, frame.GetHeight() - visible);
}

void CtUIChat::OnInputKey(UIArea* input, Vector2i, uint16_t key, bool pressed) {
    if (!pressed || !IsEnterKey(key)) return;
    const String text = GetWidgetText(m_pInput);
    SetWidgetText(m_pInput, "");
    input->SetFocus();
    if (m_pSlider) m_pSlider->SetValue(0);
    // Last, since it may call a script.
    SendChatMsg(text.c_str());
}

void CtUIChat::OnSliderValue() {
    if (m_aAreas[m_ePage]) m_aAreas[m_ePage]->SetScroll(m_pSlider->GetValue());
}

}  // namespace X7

#include "client/dialogs/CtUIFriend.h"

#include "client/app/CtClient.h"
#include "client/dialogs/CtUIMail.h"
#include "client/dialogs/CtUIRoom.h"
#include "client/model/CtPlayer.h"
#include "client/model/tables/LookupTables.h"
#include "client/model/tables/ShowTables.h"
#include "client/model/tables/TableCenter.h"
#include "client/systems/chat/SCtChatSystem.h"
#include "client/systems/friend/SCtFriendSystem.h"
#include "client/ui/CtUIContextMenu.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/WidgetBinder.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtSystem.h"

namespace X7 {

namespace {

// The parts of a row.
constexpr int kFigure = 0;
constexpr int kMark = 0;
constexpr int kNameLabel = 0;
constexpr int kLevelLabel = 1;

struct Span {
    float left;
    float right;
};
constexpr Span kFigureSpan = {20, 33};
constexpr std::array<Span, 3> kLabelSpans = {{{40, 120}, {132, 152}, {170, 220}}};
constexpr std::array<Span, 3> kTitleSpans = {{{50, 82}, {125, 158}, {160, 193}}};

constexpr const char* kFigureSkin = "Room Playerlist";
constexpr int32_t kWoman = 0;
constexpr int32_t kMan = 1;
constexpr int32_t kMarkFlagGroup = 1;
constexpr int32_t kMarkFlag = 101;
constexpr float kUnusableEntryAlpha = 0.4f;

bool IsInLobby() {
    return gClient && gClient->GetCurrentStageType() == STAGE_LOBBY;
}

relation::SCtFriendSystem* GetFriendSystem() {
    return gClient ? gClient->FindSystem<relation::SCtFriendSystem>() : nullptr;
}

GUtString GetMarkFile() {
    const CtTableCenter* tables = CtTableCenter::Current();
    return tables && tables->GetFlagTable() ? tables->GetFlagTable()->GetFile(kMarkFlagGroup, kMarkFlag) : "";
}

}  // namespace

CtUIFriend::CtUIFriend(CtUISystem& ui) : CtUIDialog(ui) {}

CtUIFriend::~CtUIFriend() = default;

CtUIFriend* CtUIFriend::GetCurrent() {
    const CtUISystem* ui = gClient ? gClient->GetUISystem() : nullptr;
    if (!ui) return nullptr;
    if (IsInLobby()) return ui->GetUIFriend();
    return ui->GetUIRoom() ? ui->GetUIRoom()->GetUIFriend() : nullptr;
}

bool CtUIFriend::Initialize() {
    WidgetBinder bind(*this, {.layout = "friend_layout",
                              .window = "Friend Window",
                              .errorTitle = "CtUIFriend::Initialize() Error!",
                              .missing = "UIFrame(Friend Window) is not exist"});
    auto* close = bind.Require<UIButton>("Close Button", "UIButton(Close Button) is not exist");
    if (!bind.Complete()) return false;

    CreateList(GetWindow());
    CreateMenu(GetUISystem().FindFrame(nullptr, "FriendContextMenu Frame"));
    // After the list, which takes a close button in its title frame for its own.
    bind.Click(close, &CtUIFriend::Hide);
    bind.OnKey(GetWindow(), &CtUIFriend::HideMenu);
    GetWindow()->GetEvents().m_onScroll = {m_pList.get(), &CtUIListEx::OnWheel};
    RefreshFriendList();
    return true;
}

void CtUIFriend::CreateList(UIArea* window) {
    m_pList = std::make_unique<CtUIListEx>(&GetUISystem(), window);
    m_pList->Initialize();
    const auto hideMenu = [this](int32_t, bool) { HideMenu(); };
    m_pList->SetItemLeftCallback({this, hideMenu});
    m_pList->SetFrameCallback({this, hideMenu});
    m_pList->SetItemRightCallback({this, &CtUIFriend::OnListRightClick});
    m_pList->SetItemDoubleClickCallback({this, &CtUIFriend::ChatWithFriend});

    m_pList->SetSubPictureLeft(kFigure, 0, kFigureSpan.left);
    m_pList->SetSubPictureRight(kFigure, 0, kFigureSpan.right);
    for (int label = 0; label < std::ssize(kLabelSpans); ++label) {
        m_pList->SetLabelLeft(label, 0, kLabelSpans[label].left);
        m_pList->SetLabelRight(label, 0, kLabelSpans[label].right);
    }

    CtUIPictureButtonGroup* titles = m_pList->GetButtonGroup();
    if (!titles) return;
    for (int column = 0; column < std::ssize(kTitleSpans); ++column) {
        titles->SetLabelButtonLeft(column, 0, kTitleSpans[column].left);
        titles->SetLabelButtonRight(column, 0, kTitleSpans[column].right);
    }
    titles->SetLabelButtonSkin(kByName, "Friendlist_Nickname_Button");
    titles->SetLabelButtonSkin(kByLevel, "Friendlist_Level_Button");
    titles->SetButtonCallback({this, &CtUIFriend::OnSortColumn});
}

void CtUIFriend::CreateMenu(UIArea* frame) {
    // Without a frame the menu would look through the whole UI, and take over the rows of some other list.
    m_pMenu = std::make_unique<CtUIContextMenu>(frame ? &GetUISystem() : nullptr, frame);
    m_pMenu->Initialize();
    m_pMenu->SetMenuCallback({this, &CtUIFriend::OnMenuItem});
    m_pMenu->AddItem(kChat)->SetLabel(0, "发送消息"_gbk);
    m_pMenu->AddItem(kDelete)->SetLabel(0, "删除好友"_gbk);
    m_pMenu->AddItem(kMail)->SetLabel(0, "发送邮件"_gbk);
    m_pMenu->AddItem(kCopyName)->SetLabel(0, "复制昵称"_gbk);
    m_pMenu->Refresh();
}

void CtUIFriend::Show() {
    if (!IsReady()) return;
    if (GetWindow()->GetAlpha() == 0 && IsInLobby()) {
        m_friends.clear();
        m_pList->ClearItems();
        m_pList->Refresh();
        if (relation::SCtFriendSystem* system = GetFriendSystem()) system->RequestFriendList();
    }
    SetWindowShown(true);
    m_pList->FocusList();
}

void CtUIFriend::Hide() {
    HideWindow();
    HideMenu();
}

void CtUIFriend::OnFriendButton() {
    if (IsReady() && GetWindow()->GetAlpha() == 0) {
        Show();
    } else {
        Hide();
    }
}

void CtUIFriend::ShowMenu(int32_t playerID, Vector2i position) {
    if (m_pMenu) m_pMenu->ShowAt(playerID, position);
}

void CtUIFriend::HideMenu() {
    if (m_pMenu) m_pMenu->HideMenu();
}

bool CtUIFriend::AddFriend(const CtFriend* record) {
    AddFriends(std::array{GUtWeak(record)});
    return true;
}

void CtUIFriend::AddFriends(std::span<const GUtWeak<const CtFriend>> records) {
    if (!IsReady()) return;
    const size_t known = m_friends.size();
    for (const CtFriend* record : records) {
        if (record && m_friends.insert_or_assign(record->m_iPlayerID, record).second) FillFriendRow(*record);
    }
    if (m_friends.size() > known) SortFriendList();
}

bool CtUIFriend::RemoveFriend(int32_t playerID) {
    if (!IsReady()) return true;
    m_friends.erase(playerID);
    m_pList->RemoveItem(playerID);
    m_pList->Refresh();
    return true;
}

void CtUIFriend::RefreshFriendList() {
    if (!IsReady()) return;
    for (auto entry = m_friends.begin(); entry != m_friends.end();) {
        if (const CtFriend* record = entry->second) {
            FillFriendRow(*record);
            ++entry;
        } else {
            m_pList->RemoveItem(entry->first);
            entry = m_friends.erase(entry);
        }
    }
    SortFriendList();
}

const CtFriend* CtUIFriend::FindFriend(int32_t playerID) const {
    const auto found = m_friends.find(playerID);
    return found != m_friends.end() ? found->second.Get() : nullptr;
}

const CtFriend* CtUIFriend::FindOtherPlayer(int32_t playerID) const {
    const CtMainPlayer* player = gClient ? gClient->GetMainPlayer() : nullptr;
    return player && player->GetPlayerID() != playerID ? FindFriend(playerID) : nullptr;
}

void CtUIFriend::FillFriendRow(const CtFriend& record) {
    CtUIListItemVir& item = *m_pList->AddItem(record.m_iPlayerID);
    const relation::FriendDetails& details = record.m_details;
    const bool online = details.m_bOnline;
    if (online && details.m_iGender != kMan && details.m_iGender != kWoman) return;

    item.SetSubPicture(kFigure, kFigureSkin, !online ? "Man_Gray" : details.m_iGender == kMan ? "Man" : "Woman");
    item.SetLabel(kNameLabel, record.m_strName);
    item.SetLabel(kLevelLabel, online ? String::Formatted("%d", details.m_iLevel) : String(" "));
    item.SetPicture(kMark, online && details.m_bMarked ? GetMarkFile() : "");
}

bool CtUIFriend::GoesBefore(const CtFriend* a, const CtFriend* b) const {
    if (!a || !b) return a != nullptr;
    if (a->m_details.m_bOnline != b->m_details.m_bOnline) return a->m_details.m_bOnline;
    if (!m_aAscending[m_eSortColumn]) std::swap(a, b);

    switch (m_eSortColumn) {
        case kByName: return std::string_view(a->m_strName) < std::string_view(b->m_strName);
        case kByLevel: return a->m_details.m_iLevel < b->m_details.m_iLevel;
        case kByValue: return a->m_details.m_iSortValue < b->m_details.m_iSortValue;
        default: return false;
    }
}

void CtUIFriend::SortFriendList() {
    m_pList->SortItems([this](int32_t a, int32_t b) { return GoesBefore(FindFriend(a), FindFriend(b)); });
    m_pList->Refresh();
}

void CtUIFriend::OnSortColumn(int column) {
    if (column >= 0 && column < kColumnCount) {
        m_eSortColumn = static_cast<SortColumn>(column);
        m_aAscending[column] = !m_aAscending[column];
    }
    SortFriendList();
    HideMenu();
}

void CtUIFriend::OnListRightClick(int32_t playerID, bool pressed) {
    if (pressed) return;
    const CtFriend* record = FindFriend(playerID);
    const CtUIListItemEx* entry = m_pMenu->GetItemCtrl(kChat);
    if (UIButton* chat = record && entry ? entry->GetWidget() : nullptr) {
        SetUsable(chat, record->m_details.m_bOnline);
        // Its caption is a widget of its own, which would not look disabled.
        chat->SetAlpha(record->m_details.m_bOnline ? 1 : kUnusableEntryAlpha);
    }
    ShowMenu(playerID, GetUISystem().GetMousePosition());
}

void CtUIFriend::OnMenuItem(int entry, int32_t playerID) {
    switch (entry) {
        case kChat: return ChatWithFriend(playerID);
        case kDelete: return DeleteFriend(playerID);
        case kMail: return MailToFriend(playerID);
        case kCopyName: return CopyFriendName(playerID);
    }
}

void CtUIFriend::ChatWithFriend(int32_t playerID) {
    const CtFriend* record = FindOtherPlayer(playerID);
    if (!record || !record->m_details.m_bOnline) return;
    if (auto* chat = gClient->FindSystem<chat::SCtChatSystem>()) {
        chat->GetPrivateChat().OpenPrivateChatSession(playerID, record->m_strName);
    }
}

void CtUIFriend::DeleteFriend(int32_t playerID) {
    const CtFriend* record = FindOtherPlayer(playerID);
    relation::SCtFriendSystem* system = GetFriendSystem();
    if (record && system) system->DelFriend(playerID, record->m_strName);
}

void CtUIFriend::MailToFriend(int32_t playerID) {
    const CtFriend* record = FindOtherPlayer(playerID);
    CtUIMail* dialog = CtUIMail::GetCurrent();
    if (record && dialog) dialog->ShowWriteMailWindow(true, record->m_strName);
}

void CtUIFriend::CopyFriendName(int32_t playerID) {
    if (const CtFriend* record = FindFriend(playerID)) GUtSetClipboardText(record->m_strName.c_str());
}

}  // namespace X7

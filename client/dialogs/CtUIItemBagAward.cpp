// The bag's award window, in which an award item is claimed with a leave word or exchanged for gold.
#include "client/app/CtClient.h"
#include "client/dialogs/CtUIItemBag.h"
#include "client/dialogs/ItemWidgets.h"
#include "client/model/TableText.h"
#include "client/model/TextID.h"
#include "client/model/tables/LookupTables.h"
#include "client/model/tables/TableCenter.h"
#include "client/systems/item/CtItemInfoManager.h"
#include "client/systems/item/CtItemSystem.h"
#include "client/ui/Notices.h"
#include "client/ui/WidgetBinder.h"
#include "platform/Text.h"

namespace X7 {

using namespace item;

namespace {

// Rows of the url table.
enum Url { kAccountUrl = 11, kItemPositionUrl = 10000, kWebItemUrl = 20000 };

void OpenUrl(Url url) {
    gClient->ShellOpen(gClient->GetTableCenter()->GetUrlTable()->GetUrl(url));
}

}  // namespace

void CtUIItemBag::BindAwardWindow(Binder& bind) {
    m_award.frame = bind.RequireTop<UIFrame>("AcceptAward_Frame");
    Binder window = bind.Under(m_award.frame).Within<UIWindow>("AcceptAward_Wnd");
    bind.OnKey(m_award.frame, ConsumeAllKeys);
    bind.OnKey(window.GetWidget(), ConsumeAllKeys);

    const std::pair<const char*, void (CtUIItemBag::*)()> buttons[] = {
        {"Close_Button", &CtUIItemBag::OnAwardCloseButton},
        {"IndentityInfo_Button", &CtUIItemBag::OnIdentityInfoButton},
        {"BindInfo_Button", &CtUIItemBag::OnBindInfoButton},
        {"ItemPosition_Button", &CtUIItemBag::OnItemPositionButton},
        {"AcceptAwardConfim_Button", &CtUIItemBag::OnAwardConfirmButton},
        {"ExchangeGoldConfim_Button", &CtUIItemBag::OnExchangeGoldConfirmButton},
    };
    for (const auto& [name, handler] : buttons) {
        window.Click(window.Require<UIButton>(name), handler, ClickRule::LeftOrEnter);
    }
    m_award.itemName = window.Require<UILabel>("ItemName");
    m_award.way = window.Require<UILabel>("AcceptAward_Way");
    m_award.gold = window.Require<UILabel>("ExchangeGold");
    m_award.description = window.Require<UITextArea>("AcceptAwardDescription");
    m_award.leaveWord = window.Require<UIInput>("LeaveWord");
}

void CtUIItemBag::ShowAwardFrame(bool show) {
    if (IsActive()) show ? ShowInFront(m_award.frame) : SetShown(m_award.frame, false);
}

void CtUIItemBag::FillAwardWindow(const ItemDetailInfo& info) {
    SetWidgetText(m_award.itemName, info.m_strName);
    SetWidgetText(m_award.way, info.m_strAwardWay);
    SetWidgetText(m_award.gold, FormatText("兑换%d金币"_gbk, {info.m_iGold}));
    if (m_award.description) ShowDescription(*m_award.description, info.m_strAwardDescription);
}

void CtUIItemBag::OnAcceptAwardButton() {
    const ItemData* item = GetSelectedItem();
    const ItemDetailInfo* info = item ? FindItemInfo(item->m_uTemplateID) : nullptr;
    if (!info) return;
    if (info->m_uKind == ItemBaseInfo::kAwardKind) {
        FillAwardWindow(*info);
        ShowAwardFrame(true);
    } else if (info->m_uKind == ItemBaseInfo::kWebPageKind) {
        OpenUrl(kWebItemUrl);
    }
}

void CtUIItemBag::OnAwardCloseButton() {
    ShowAwardFrame(false);
}

void CtUIItemBag::OnIdentityInfoButton() {
    OpenUrl(kAccountUrl);
}

void CtUIItemBag::OnBindInfoButton() {
    OpenUrl(kAccountUrl);
}

void CtUIItemBag::OnItemPositionButton() {
    OpenUrl(kItemPositionUrl);
}

void CtUIItemBag::OnAwardConfirmButton() {
    const ItemData* item = GetSelectedItem();
    if (!item || !IsActive()) return;
    ShowAwardFrame(false);
    m_pItemSystem->AwardRequestByTID(item->m_uTemplateID, GetWidgetText(m_award.leaveWord).c_str());
}

void CtUIItemBag::OnExchangeGoldConfirmButton() {
    if (m_iSelectedSlot == kNoSelection) return;
    UseItem(m_iSelectedSlot);
    ShowAwardFrame(false);
}

void CtUIItemBag::OnAwardResult(int32_t result, int32_t /*slot*/, uint32_t tid) {
    const ItemDetailInfo* info = FindItemInfo(tid);
    if (!info) return;
    const int outcome = result == kResultSuccess ? TextID::AwardClaimed : TextID::AwardClaimFailed;
    X7_UpperFadeMsg(String::Formatted("%s %s", info->m_strName.c_str(), TableText(outcome).c_str()));
}

}  // namespace X7

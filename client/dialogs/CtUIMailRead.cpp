// The window that shows one received mail.
#include "client/dialogs/CtUIItemBag.h"
#include "client/dialogs/CtUIItemDescPannel.h"
#include "client/dialogs/CtUIMail.h"
#include "client/dialogs/ItemWidgets.h"
#include "client/model/TableText.h"
#include "client/model/TextID.h"
#include "client/systems/item/CtItemInfoManager.h"
#include "client/systems/mail/CtMailSystem.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/WidgetNumbers.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {

using namespace mail;

void CtUIMail::ItemCell::Find(const Binder& cell) {
    *this = {cell.GetWidget(), cell.Find<UIPicture>("Item_Image"), cell.Find<UILabel>("Lab_ItemID"),
             cell.Find<UILabel>("Item_Num")};
}

void CtUIMail::ItemCell::Clear() const {
    if (image) image->SetTexture(nullptr);
    SetWidgetNumber(itemID, kNothing);
    SetWidgetNumber(count, 0);
    SetShown(count, false);
}

void CtUIMail::BindReadWindow(Binder bind) {
    m_read.window = bind.GetWidget();
    m_read.mailID = bind.Find<UILabel>("MailID_Label");
    m_read.sender = bind.Find<UILabel>("Sender Label");
    m_read.realSender = bind.Find<UILabel>("Real_Sender Label");
    m_read.title = bind.Find<UILabel>("Title Label");
    m_read.money = bind.Find<UILabel>("Money Label");
    m_read.expiryNotice = bind.Find<UITextArea>("Txt_ExpressExpiredNotify");
    m_read.receive = bind.Click("receiveattach_bt", &CtUIMail::OnReceiveAttachButton, kClick);
    bind.Click("answer_bt", &CtUIMail::OnAnswerButton, kClick);
    for (const char* name : {"close_bt", "cancel_bt"}) bind.Click(name, &CtUIMail::OnReadCloseButton, kClick);

    const Binder message = bind.Under(bind.Find<UIFrame>("Message Frame"));
    m_read.content = message.Find<UITextArea>("Message Region");
    m_read.slider = message.Find<UISlider>("list_slider");
    bind.OnValueChange(m_read.slider, [this] {
        if (m_read.content) m_read.content->SetScroll(m_read.slider->GetValue());
    });

    m_read.cell.Find(bind.Under(bind.Find<UIButton>("scene_bt1")));
    bind.OnKey(m_read.cell.area, ConsumeAllKeys);
    bind.OnTooltip(m_read.cell.area, &CtUIMail::OnReadItemTooltip);
}

void CtUIMail::ClearReadMailWindow() {
    if (!IsActive()) return;
    m_read.cell.Clear();
    if (m_read.cell.area) m_read.cell.area->SetReceivesEvents(false);
    SetWidgetText(m_read.receive, TableText(TextID::MailCollect));
    SetUsable(m_read.receive, false);

    SetWidgetNumber(m_read.mailID, kNothing);
    for (UILabel* label : {m_read.sender, m_read.realSender, m_read.title, m_read.money}) SetWidgetText(label, {});
    for (UITextArea* area : {m_read.content, m_read.expiryNotice}) {
        if (area) area->Clear();
    }
}

void CtUIMail::InitReadMailWindowContent(const CMailDetails* mail) {
    if (!m_read.window) {
        debug_out.DisplayMsg(true, GUtLogType::Error, "CtUIMail::InitReadMailWindowContent() Error!",
                             "can not find read mail window");
        return;
    }
    ClearReadMailWindow();
    if (!mail || !IsActive()) return;

    SetWidgetNumber(m_read.mailID, mail->m_iMailID);
    SetWidgetText(m_read.sender, GetSenderText(*mail));
    SetWidgetText(m_read.realSender, mail->m_strSender);
    SetWidgetText(m_read.title, mail->m_strTitle);
    SetWidgetNumber(m_read.money, mail->m_iMoney);
    if (m_read.content) {
        m_read.content->AddParagraph(mail->GetContent());
        m_read.content->SetScroll(1);
    }
    if (m_read.slider) m_read.slider->SetValue(1);

    if (mail->m_iItemCount > 0) return ShowReceivedItem(*mail);
    if (mail->m_iMoney > 0) EnableReceiveAttach();
}

// An item that this client does not know cannot be collected, nor can the money that came with it.
void CtUIMail::ShowReceivedItem(const CMailDetails& mail) {
    const item::ItemDetailInfo* info = item::FindItemInfo(mail.m_iItemTID);
    if (!info) return;
    const ItemCell& cell = m_read.cell;
    if (cell.image) cell.image->SetTexture(LoadItemIcon(GetUISystem(), info->m_strIcon));
    SetWidgetNumber(cell.itemID, mail.m_iItemTID);
    SetWidgetNumber(cell.count, mail.m_iItemCount);
    SetShown(cell.image, true);
    SetShown(cell.itemID, true);
    SetShown(cell.count, true);
    if (cell.area) cell.area->SetReceivesEvents(true);
    EnableReceiveAttach();
}

void CtUIMail::EnableReceiveAttach() {
    if (!IsActive()) return;
    SetWidgetText(m_read.receive, TableText(TextID::MailCollect));
    SetUsable(m_read.receive, true);
    if (m_read.expiryNotice) m_read.expiryNotice->AddParagraph(TableText(TextID::MailExpiry), nullptr, {1, 0, 0});
}

void CtUIMail::OnReadCloseButton() {
    SetShown(m_read.window, false, kFade);
}

void CtUIMail::OnReceiveAttachButton() {
    const int32_t mailID = GetWidgetNumber(m_read.mailID).value_or(0);
    if (mailID == 0 || !IsActive() || !m_pMailSystem->GainAttachedPackage(mailID)) return;
    SetUsable(m_read.receive, false);
    SetWidgetText(m_read.receive, TableText(TextID::MailCollecting));
}

void CtUIMail::OnAnswerButton() {
    const String sender = GetWidgetText(m_read.realSender);
    if (!sender.IsEmpty()) ShowWriteMailWindow(true, sender);
}

void CtUIMail::OnReadItemTooltip(UIArea* cell, bool show) {
    const CtUIItemBag* bag = CtUIItemBag::GetCurrent();
    CtUIItemDescPannel* panel = bag ? bag->GetItemDescPannel() : nullptr;
    if (!panel) return;
    if (!show) return panel->Hide();
    const int32_t tid = GetWidgetNumber(m_read.cell.itemID).value_or(0);
    if (tid == 0 || tid == kNothing) return;
    panel->SetTemplate(tid);
    panel->ShowBeside(*cell);
}

}  // namespace X7

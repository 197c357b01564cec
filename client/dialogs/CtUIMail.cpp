#include "client/dialogs/CtUIMail.h"

#include "client/app/CtClient.h"
#include "client/dialogs/CtUIRoom.h"
#include "client/model/TableText.h"
#include "client/model/TextID.h"
#include "client/systems/mail/CtMailSystem.h"
#include "client/systems/mail/MailTime.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/CtUIToolTip.h"
#include "client/ui/WidgetNumbers.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {

using namespace mail;

namespace {

constexpr const char* kRowsErrorTitle = "CtUIMail::InitMailListFace() Error";
constexpr const char* kHoverFace = "MailItemBackground: Hover";

const char* GetStripeFace(size_t row) {
    return row % 2 == 0 ? "MailItemBackground: Even" : "";
}

void SetRowFace(const UIArea* row, const char* picture, const char* face) {
    if (auto* widget = FindChild<UISubPicture>(row, picture)) widget->SetFace(face);
}

UICheckbox* GetCheckbox(const UIArea* row) {
    return FindChild<UICheckbox>(row, "Recv_Checkbox");
}

std::optional<int32_t> GetMailID(const UIArea* row) {
    return GetWidgetNumber(FindChild<UILabel>(row, "RecvMailID_Label"));
}

}  // namespace

CtUIMail::CtUIMail(CtUISystem& ui) : CtUIDialog(ui, kFade) {}

CtUIMail::~CtUIMail() = default;

CtUIMail* CtUIMail::GetCurrent() {
    const CtUISystem* ui = gClient ? gClient->GetUISystem() : nullptr;
    if (!ui) return nullptr;
    if (gClient->GetCurrentStageType() == STAGE_LOBBY) return ui->GetUIMail();
    return ui->GetUIRoom() ? ui->GetUIRoom()->GetMail() : nullptr;
}

CtMailSystem* CtUIMail::GetMailSystem() const {
    return m_pMailSystem;
}

String CtUIMail::GetSenderText(const CMailDetails& mail) {
    const GUtString prefix = mail.IsFromSystem() ? TableText(TextID::MailSystemPrefix) : GUtString();
    return (prefix + mail.m_strSender).c_str();
}

bool CtUIMail::Initialize() {
    m_pMailSystem = gClient ? gClient->FindSystem<CtMailSystem>() : nullptr;

    Binder bind(*this, {.layout = "mail_layout",
                        .window = "Mail_List_Window",
                        .errorTitle = "CtUIMail::Initialize() Error!",
                        .missing = "find Mail_List_Window window failed"});
    bind.OnKey(bind.GetWidget(), ConsumeAllKeys);
    bind.Click("close_bt", &CtUIMail::OnListCloseButton, kClick);
    BindOperations(bind.Within<UIFrame>("OperatemailBt Frame", "find OperatemailBt Frame failed"));
    BindList(bind.Within<UIFrame>("Receive Frame", "find Receive Frame failed"));
    BindWriteWindow(bind.WithinTop<UIWindow>("Write_Mail_Window", "find Write_Mail_Window failed"));
    BindReadWindow(bind.WithinTop<UIWindow>("Read_Mail_Window", "find Read_Mail_Window failed"));
    if (!bind.Complete()) return false;

    // The rows are copies of the template, and stay hidden until they have a mail.
    ResetRecvedMailListScroll();
    return true;
}

void CtUIMail::BindOperations(Binder bind) {
    const auto write = [this] { ShowWriteMailWindow(true); };
    bind.OnKey(bind.GetWidget(), ConsumeAllKeys);
    bind.Click("writemail_bt", write, kClick);
    bind.Click("allselected_bt", &CtUIMail::OnSelectAllButton, kClick);
    bind.Click("invert_bt", &CtUIMail::OnInvertButton, kClick);
    bind.Click("deletemail_bt", &CtUIMail::OnDeleteMailButton, kClick);
}

void CtUIMail::BindList(Binder bind) {
    bind.OnKey(bind.GetWidget(), ConsumeAllKeys);
    bind.OnScroll(bind.GetWidget(), &CtUIMail::OnReceiveFrameScroll);
    m_pListSlider = bind.Find<UISlider>("list_slider");
    bind.OnValueChange(m_pListSlider, &CtUIMail::OnListSlider);
    if (m_pListSlider) m_pListSlider->SetValue(1);
    bind.Check(InitMailListFace(bind), "InitMailListFace() failed");
}

bool CtUIMail::InitMailListFace(Binder& list) {
    if (!list.GetWidget()) return false;
    UIFrame* model = list.Find<UIFrame>("MailTemplate Frame");
    if (!model) {
        debug_out.DisplayMsg(true, GUtLogType::Error, kRowsErrorTitle, "can not find frame MailTemplate Frame");
        return false;
    }
    m_aRows.clear();
    const float height = model->GetRegion().GetAbsoluteHeight();
    const int count = height >= 1 ? static_cast<int>(list.GetWidget()->GetRegion().GetAbsoluteHeight() / height) : 0;

    for (int index = 0; index < count; ++index) {
        UIFrame* row = AddChild<UIFrame>(list.GetWidget(), String::Formatted("MailItem_%d", index));
        if (!GetUISystem().CopyUILayout(row, model)) {
            debug_out.DisplayMsg(true, GUtLogType::Error, kRowsErrorTitle,
                                 row ? "copy ui layout<%d> failed" : "add widget %d failed", index);
            return false;
        }
        UIRegion& region = row->GetRegion();
        region.SetTop(region.GetTopAnchor().relative, static_cast<float>(index) * height);
        region.SetBottom(region.GetBottomAnchor().relative, static_cast<float>(index + 1) * height);
        list.Click(row, &CtUIMail::OnMailItemKey, kClick);
        list.OnMouseOver(row, &CtUIMail::OnMailItemMouseOver);
        // So that ticking a mail does not open it.
        list.OnKey(GetCheckbox(row), ConsumeAllKeys);
        SetRowFace(row, "background", GetStripeFace(m_aRows.size()));
        m_aRows.emplace_back(row);
    }
    model->Hide();
    return true;
}

void CtUIMail::ShowMailWindow(bool show) {
    if (!IsActive()) return;
    SetWindowShown(show);
    if (show) m_pMailSystem->OpenMailBox();
}

void CtUIMail::HideMailWindow() {
    ShowWriteMailWindow(false);
    ShowMailWindow(false);
}

void CtUIMail::SetRecvedMailList(const Mailbox& mailbox) {
    m_aMailIDs.clear();
    // The unread ones first, and the newest on top.
    for (const bool read : {false, true}) {
        for (auto entry = mailbox.rbegin(); entry != mailbox.rend(); ++entry) {
            if (entry->second.m_bRead == read) m_aMailIDs.push_back(entry->first);
        }
    }
}

void CtUIMail::UpdateRecvedMailListScroll(int32_t first) {
    if (!IsActive()) return;
    for (size_t index = 0; index < m_aRows.size(); ++index) {
        UIFrame* row = m_aRows[index];
        if (!row) {
            debug_out.DisplayMsg(true, GUtLogType::Error, "CtUIMail::UpdateRecvedMailListScroll() Error!",
                                 "can not find item<%d> frame", static_cast<int>(index));
            return;
        }
        const size_t position = static_cast<size_t>(std::max(first, 0)) + index;
        const CMailDetails* mail =
            position < m_aMailIDs.size() ? m_pMailSystem->FindMail(m_aMailIDs[position]) : nullptr;
        SetShown(row, FillRecvedMailItem(row, mail));
    }
}

void CtUIMail::UpdateRecvedMailItem(int32_t mailID) {
    if (!IsActive()) return;
    for (UIFrame* row : m_aRows) {
        const int32_t shownID = GetMailID(row).value_or(0);
        if (shownID > 0 && (mailID == shownID || mailID == kEveryMail)) {
            FillRecvedMailItem(row, m_pMailSystem->FindMail(shownID));
        }
    }
}

bool CtUIMail::FillRecvedMailItem(UIArea* row, const CMailDetails* mail) {
    if (!row || !mail) return false;
    const auto label = [row](const char* name) { return FindChild<UILabel>(row, name); };
    SetWidgetNumber(label("RecvMailID_Label"), mail->m_iMailID);
    SetWidgetText(label("RecvSender_Label"), GetSenderText(*mail));
    SetWidgetText(label("RecvTheme_Label"), mail->m_strTitle);
    SetWidgetText(label("RecvTime_Label"), FormatListTime(mail->m_strSentTime));
    SetWidgetText(label("RecvInTime_Label"), FormatText("%d天"_gbk, {mail->m_iDaysLeft}));
    SetPressed(GetCheckbox(row), false);
    SetRowFace(row, "attach", mail->HasAttachment() ? "Text:IsAttach" : "");
    SetRowFace(row, "read", mail->m_bRead ? "Text:IsRead" : "Text:UnRead");
    return true;
}

void CtUIMail::UpdateMailCount() {
    if (!m_pMailSystem) return;
    const int32_t unread = m_pMailSystem->CountUnreadMails();
    if (const CtUIRoom* room = GetUISystem().GetUIRoom()) room->GetToolTip()->SetMailCount(unread);
}

std::vector<UIFrame*> CtUIMail::GetShownRows() const {
    std::vector<UIFrame*> rows;
    for (UIFrame* row : m_aRows) {
        if (IsActive() && row && row->GetAlpha() != 0) rows.push_back(row);
    }
    return rows;
}

void CtUIMail::OnListSlider() {
    const auto hidden = static_cast<double>(std::ssize(m_aMailIDs) - std::ssize(m_aRows));
    UpdateRecvedMailListScroll(static_cast<int32_t>(hidden * (1.0 - m_pListSlider->GetValue())));
}

void CtUIMail::OnReceiveFrameScroll(UIArea*, Vector2i, float notches) {
    if (!m_pListSlider || m_aMailIDs.empty()) return;
    m_pListSlider->SetValue(m_pListSlider->GetValue() + notches / static_cast<float>(m_aMailIDs.size()));
}

void CtUIMail::OnMailItemKey(UIArea* row) {
    const std::optional<int32_t> mailID = GetMailID(row);
    if (!mailID || !IsActive()) return;
    ClearReadMailWindow();
    ShowInFront(m_read.window, kFade);
    m_pMailSystem->ReadMail(*mailID);
}

void CtUIMail::OnMailItemMouseOver(UIArea* row, bool entered) {
    if (entered) return SetRowFace(row, "background", kHoverFace);
    for (size_t index = 0; index < m_aRows.size(); ++index)
        SetRowFace(m_aRows[index], "background", GetStripeFace(index));
}

void CtUIMail::OnSelectAllButton() {
    for (const UIFrame* row : GetShownRows()) SetPressed(GetCheckbox(row), true);
}

// Whatever its name, the button collects the attachments of the mails in view.
void CtUIMail::OnInvertButton() {
    for (const UIFrame* row : GetShownRows()) {
        const int32_t mailID = GetMailID(row).value_or(0);
        if (mailID == 0) continue;
        m_pMailSystem->ReadMail(mailID);
        m_pMailSystem->GainAttachedPackage(mailID);
    }
}

void CtUIMail::OnDeleteMailButton() {
    for (const UIFrame* row : GetShownRows()) {
        const UICheckbox* tick = GetCheckbox(row);
        if (tick && tick->IsPressed()) m_pMailSystem->DeleteMail(GetMailID(row).value_or(0));
    }
}

void CtUIMail::OnListCloseButton() {
    HideMailWindow();
    OnReadCloseButton();
}

}  // namespace X7

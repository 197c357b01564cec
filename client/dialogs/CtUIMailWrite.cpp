// The window in which a mail is written. Its text is seven input lines that pass the caret on as they fill.
#include "client/dialogs/CtUIMail.h"
#include "client/model/TableText.h"
#include "client/model/TextID.h"
#include "client/model/tables/EconomyTables.h"
#include "client/model/tables/TableCenter.h"
#include "client/systems/mail/CtMailSystem.h"
#include "client/ui/WidgetNumbers.h"
#include "engine/render/IFont.h"

namespace X7 {

namespace {

constexpr size_t kTitleBytes = 30;
constexpr size_t kContentBytes = 280;
// In pixels: room for the character that fills a line.
constexpr int kLineReserve = 15;

// Whether a text of `length` bytes stays within the limit when the character is typed into this part of it.
bool HasRoomFor(char16_t character, const UIInput& input, size_t length, size_t limit) {
    return length - input.GetSelectedText().GetLength() + WideToAnsi({&character, 1}).GetLength() <= limit;
}

bool IsFull(const UIInput& line) {
    IFont* font = line.GetFont();
    const WString text = AnsiToWide(line.GetText());
    const int width = line.GetRegion().GetWidth() - kLineReserve;
    return font && font->CountFitting(text.View(), width, false) < text.GetLength();
}

}  // namespace

void CtUIMail::BindWriteWindow(Binder bind) {
    m_write.window = bind.GetWidget();
    // The item cell has a "close_bt" too, but the window's own children are found first.
    for (const char* name : {"close_bt", "cancel_bt"}) bind.Click(name, &CtUIMail::OnWriteCloseButton, kClick);
    m_write.send = bind.Find<UIButton>("send_bt");
    m_write.receiver = bind.Find<UIInput>("Receiver Input");
    m_write.title = bind.Input("Title Input", &CtUIMail::OnTitleChar);
    m_write.money = bind.Find<UIInput>("Money Input");
    m_write.feeNotice = bind.Find<UILabel>("Lab_Notify");
    m_write.lengthNotice = bind.Find<UILabel>("Lab_Notify_Content_Input");
    bind.OnKey(m_write.send, &CtUIMail::OnSendButton);
    bind.OnKey(m_write.receiver, &CtUIMail::OnReceiverKey);
    bind.OnKey(m_write.title, &CtUIMail::OnTitleKey);

    BindContentLines(bind.Within<UIFrame>("Message Frame", "find Message Frame failed"));
    BindAttachCell(bind.Under(bind.Find<UIButton>("scene_bt1")));
    BindNumberWindow(
        bind.Within<UIFrame>("Write_Mail_Set_Item_Num_Frame", "find Write_Mail_Set_Item_Num_Frame failed"));
}

void CtUIMail::BindContentLines(Binder bind) {
    for (int line = 0; line < kContentLines; ++line) {
        UIInput* input = bind.Find<UIInput>(String::Formatted("Content Input%d", line + 1));
        m_write.lines[line] = input;
        bind.OnKey(input, ConsumeAllKeys);
        bind.OnChar(input, [this, line](UIArea*, char16_t character) { return OnContentChar(line, character); });
        bind.OnFocus(input, [this, line](UIArea*, bool gained) { OnContentFocus(line, gained); });
    }
}

void CtUIMail::ShowWriteMailWindow(bool show, std::string_view receiver) {
    if (!IsActive()) return;
    if (show) {
        ResetWriteMailWindow();
        SetWidgetText(m_write.receiver, receiver);
        ShowInFront(m_write.window, kFade);
    } else {
        SetShown(m_write.window, false, kFade);
        ReturnBagSlot();
    }
}

void CtUIMail::ResetWriteMailWindow() {
    if (!IsActive()) return;
    for (UIInput* input : {m_write.receiver, m_write.title, m_write.money}) SetWidgetText(input, {});
    for (UIInput* line : m_write.lines) SetWidgetText(line, {});
    ClearAttachItem(kItemCell);
    ShowSetItemNumWindow(false);

    const int32_t fee = CtTableCenter::Current()->GetMailTable()->GetValue(MailTable::kPlayerMail);
    SetWidgetText(m_write.feeNotice, TableText(TextID::MailFee, fee));
    SetWidgetText(m_write.lengthNotice, TableText(TextID::MailLengthLimit, kContentBytes));
    ResetSendButton();
}

void CtUIMail::ResetSendButton() {
    if (!IsActive()) return;
    SetWidgetText(m_write.send, TableText(TextID::MailSend));
    SetUsable(m_write.send, true);
}

std::string CtUIMail::GetContent() const {
    std::string content;
    for (const UIInput* line : m_write.lines) content += GetWidgetText(line).View();
    return content;
}

void CtUIMail::FocusLine(int line, size_t caret) {
    UIInput* input = m_write.lines[line];
    if (!input) return;
    input->SetFocus();
    input->SelectText(caret, caret);
}

void CtUIMail::OnReceiverKey(UIArea*, Vector2i, uint16_t key, bool pressed) {
    if (key == Key::Tab && pressed && m_write.title) m_write.title->SetFocus();
}

void CtUIMail::OnTitleKey(UIArea*, Vector2i, uint16_t key, bool pressed) {
    if (key == Key::Tab && pressed) FocusLine(0, 1);
}

bool CtUIMail::OnTitleChar(UIArea*, char16_t character) {
    return HasRoomFor(character, *m_write.title, m_write.title->GetText().GetLength(), kTitleBytes);
}

bool CtUIMail::OnContentChar(int line, char16_t character) {
    const UIInput& input = *m_write.lines[line];
    const bool accepted = HasRoomFor(character, input, GetContent().size(), kContentBytes);
    if (IsFull(input)) {
        m_write.currentLine = std::min(line + 1, kContentLines - 1);
        // The last line keeps its caret, and scrolls.
        if (m_write.currentLine != line) FocusLine(m_write.currentLine, 0);
    }
    return accepted;
}

void CtUIMail::OnContentFocus(int line, bool gained) {
    const int current = m_write.currentLine;
    if (gained && line >= current) FocusLine(current, GetWidgetText(m_write.lines[current]).GetLength());
}

void CtUIMail::OnSendButton(UIArea* button, Vector2i position, uint16_t key, bool pressed) {
    if (!pressed || key == Key::MouseRight || !button->GetRegion().Contains(position) || !IsActive()) return;
    const int32_t money = std::max(GetWidgetNumber(m_write.money).value_or(0), 0);
    const std::optional<int32_t> tid = GetWidgetNumber(m_write.cell.itemID);
    const int32_t count = tid ? GetWidgetNumber(m_write.cell.count).value_or(0) : 0;
    if (!m_pMailSystem->SendMail(GetWidgetText(m_write.receiver).c_str(), GetWidgetText(m_write.title).c_str(),
                                 GetContent().c_str(), money, tid.value_or(0), count)) {
        return;
    }
    SetUsable(m_write.send, false);
    SetWidgetText(m_write.send, TableText(TextID::MailSending));
}

}  // namespace X7

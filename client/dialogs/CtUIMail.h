// The three windows of the mail: the list of received mails, one mail to read, and one to write with money and an item
// from the bag. Until it is initialised, and again once its stage or its widgets are gone, it does nothing.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/ui/WidgetBinder.h"

namespace X7 {

namespace item {
struct ItemData;
}

namespace mail {
struct CMailDetails;
class CtMailSystem;
}  // namespace mail

class CtUIMail : public CtUIDialog {
public:
    static constexpr int32_t kEveryMail = 0;
    // The write window has one cell for an item.
    static constexpr int32_t kItemCell = 1;
    static constexpr int32_t kNoCell = -1;

    explicit CtUIMail(CtUISystem& ui);
    ~CtUIMail() override;

    // The lobby's in the lobby, and the room's elsewhere; or null.
    static CtUIMail* GetCurrent();

    bool Initialize() override;
    // Null once the dialog's stage is gone.
    mail::CtMailSystem* GetMailSystem() const;

    // The list. Showing it opens the mailbox.
    void ShowMailWindow(bool show);
    void SwapMailShow() { ShowMailWindow(!IsWindowOpen()); }
    void HideMailWindow();
    void SetRecvedMailList(const std::map<int32_t, mail::CMailDetails>& mailbox);
    void ResetRecvedMailListScroll() { UpdateRecvedMailListScroll(0); }
    void UpdateRecvedMailListScroll(int32_t first);
    void UpdateRecvedMailItem(int32_t mailID);
    void UpdateMailCount();

    // Reading.
    void InitReadMailWindowContent(const mail::CMailDetails* mail);
    void ClearReadMailWindow();
    void EnableReceiveAttach();

    // Writing. Showing starts a new mail.
    void ShowWriteMailWindow(bool show, std::string_view receiver = {});
    void ResetWriteMailWindow();
    void ResetSendButton();

    // The item of a new mail. Its slot in the bag is disabled for as long as it is attached.
    int32_t AttachSlotAt(float x, float y) const;
    bool AttachItem(int32_t cell, const item::ItemData* item);
    bool ClearAttachItem(int32_t cell);
    void ShowSetItemNumWindow(bool show, int32_t maximum = 0);
    void ApplySetItemNum();

private:
    using Binder = WidgetBinder<CtUIMail>;

    static constexpr ClickRule kClick = ClickRule::AnyButRight;
    static constexpr int kContentLines = 7;
    // In the labels that hold an ID or a slot.
    static constexpr int32_t kNothing = -1;

    struct ItemCell {
        void Find(const Binder& cell);
        void Clear() const;

        GUtWeak<UIArea> area;
        GUtWeak<UIPicture> image;
        GUtWeak<UILabel> itemID;
        GUtWeak<UILabel> count;
    };

    struct ReadWindow {
        GUtWeak<UIArea> window;
        GUtWeak<UILabel> mailID;
        GUtWeak<UILabel> sender;
        GUtWeak<UILabel> realSender;
        GUtWeak<UILabel> title;
        GUtWeak<UILabel> money;
        GUtWeak<UITextArea> content;
        GUtWeak<UISlider> slider;
        GUtWeak<UITextArea> expiryNotice;
        GUtWeak<UIButton> receive;
        ItemCell cell;
    };

    struct WriteWindow {
        GUtWeak<UIArea> window;
        GUtWeak<UIInput> receiver;
        GUtWeak<UIInput> title;
        GUtWeak<UIInput> money;
        std::array<GUtWeak<UIInput>, kContentLines> lines;
        // The furthest line that a click can reach.
        int currentLine = 0;
        GUtWeak<UILabel> feeNotice;
        GUtWeak<UILabel> lengthNotice;
        GUtWeak<UIButton> send;
        ItemCell cell;
        GUtWeak<UILabel> bagSlot;
        GUtWeak<UIButton> detach;
    };

    struct NumberWindow {
        GUtWeak<UIArea> frame;
        GUtWeak<UIInput> input;
        int32_t maximum = 0;
        int32_t chosen = 0;
    };

    bool IsActive() const { return IsReady() && GetMailSystem(); }
    static String GetSenderText(const mail::CMailDetails& mail);

    // The list: CtUIMail.cpp.
    void BindOperations(Binder bind);
    void BindList(Binder bind);
    bool InitMailListFace(Binder& list);
    bool FillRecvedMailItem(UIArea* row, const mail::CMailDetails* mail);
    std::vector<UIFrame*> GetShownRows() const;
    void OnListSlider();
    void OnReceiveFrameScroll(UIArea* frame, Vector2i position, float notches);
    void OnMailItemKey(UIArea* row);
    void OnMailItemMouseOver(UIArea* row, bool entered);
    void OnSelectAllButton();
    void OnInvertButton();
    void OnDeleteMailButton();
    void OnListCloseButton();

    // Reading: CtUIMailRead.cpp.
    void BindReadWindow(Binder bind);
    void ShowReceivedItem(const mail::CMailDetails& mail);
    void OnReadCloseButton();
    void OnReceiveAttachButton();
    void OnAnswerButton();
    void OnReadItemTooltip(UIArea* cell, bool show);

    // Writing: CtUIMailWrite.cpp.
    void BindWriteWindow(Binder bind);
    void BindContentLines(Binder bind);
    std::string GetContent() const;
    void FocusLine(int line, size_t caret);
    void OnReceiverKey(UIArea* input, Vector2i position, uint16_t key, bool pressed);
    void OnTitleKey(UIArea* input, Vector2i position, uint16_t key, bool pressed);
    bool OnTitleChar(UIArea* input, char16_t character);
    bool OnContentChar(int line, char16_t character);
    void OnContentFocus(int line, bool gained);
    void OnSendButton(UIArea* button, Vector2i position, uint16_t key, bool pressed);
    void OnWriteCloseButton() { ShowWriteMailWindow(false); }

    // The item of a new mail: CtUIMailAttach.cpp.
    void BindAttachCell(Binder bind);
    void BindNumberWindow(Binder bind);
    void ReturnBagSlot();
    void ChooseNumber(int32_t number);
    void StepNumber(int32_t step);
    void OnAttachImageKey();
    void OnAttachCloseButton() { ClearAttachItem(kItemCell); }
    bool OnSetItemNumChar(UIArea* input, char16_t character);
    void OnSetItemLeft() { StepNumber(-1); }
    void OnSetItemRight() { StepNumber(1); }
    void OnSetItemOk();
    void OnSetItemClose();

    GUtWeak<mail::CtMailSystem> m_pMailSystem;
    // In the order of the list.
    std::vector<int32_t> m_aMailIDs;
    std::vector<GUtWeak<UIFrame>> m_aRows;
    GUtWeak<UISlider> m_pListSlider;
    ReadWindow m_read;
    WriteWindow m_write;
    NumberWindow m_number;
};

}  // namespace X7

// The chat window of a region: a text area for each channel, and the line in which the player types. Its widgets come
// from the game's layout.
#pragma once

#include <array>

#include "client/systems/chat/ChatChannel.h"
#include "client/ui/CtUIDialog.h"
#include "zumi/Utility/GUtTimer.h"

namespace X7 {

class IFont;
class Player;
class UIInput;
class UIList;
class UISlider;
class UITextArea;

class CtUIChat : public CtUIDialog {
public:
    // The seconds between two messages to a channel.
    static constexpr float kSendInterval = 1;
    static constexpr int kMostLinesPerText = 40;

    explicit CtUIChat(CtUISystem& ui) : CtUIDialog(ui) {}

    bool Initialize() override;

    // Shows "name: text" wherever the channel's lines go.
    void AddMessage(int32_t channel, int32_t senderID, std::string_view senderName, std::string_view text);
    // "[CRLF]" begins a new line, and the colour is 0xBBGGRR. An area has its own font.
    void AddGeneralParagraph(std::string_view text, IFont*, uint32_t color) { AddLines(kGeneral, text, color); }
    void AddRegionParagraph(std::string_view text, IFont*, uint32_t color) { AddLines(kRegion, text, color); }
    void AddDeskParagraph(std::string_view text, IFont*, uint32_t color) { AddLines(kDesk, text, color); }
    void AddSpeakerParagraph(std::string_view text, IFont*, uint32_t color) { AddLines(kSpeaker, text, color); }

    // By its name in the channel list. An unknown name means the general channel.
    void SetChatChannel(std::string_view name);
    chat::Channel GetChannel() const;

    // False when the player may not chat.
    bool SendChatMsg(const char* text);

private:
    enum Page { kGeneral, kRegion, kDesk, kSpeaker, kPageCount };

    void AddLines(Page page, std::string_view text, uint32_t color);
    bool IsChatAllowed(const Player& player) const;
    void ShowNotice(int32_t textID);

    int GetVisibleLines() const;
    void ScrollBy(int lines);
    void SetFolded(bool folded);
    void OnInputKey(UIArea* input, Vector2i position, uint16_t key, bool pressed);
    void OnSliderValue();

    std::array<GUtWeak<UITextArea>, kPageCount> m_aAreas;
    GUtWeak<UIList> m_pChannelList;
    GUtWeak<UIInput> m_pInput;
    GUtWeak<UISlider> m_pSlider;
    GUtWeak<UIButton> m_pOpenButton;
    GUtWeak<UIButton> m_pCloseButton;

    Page m_ePage = kGeneral;
    // It is always up until the first message has been sent.
    GUtTimer m_throttle{0};
};

// Adds a line to the chat window, if there is one.
void ShowChatLine(int32_t channel, int32_t senderID, std::string_view senderName, std::string_view text);

}  // namespace X7

// The notification bar of a room: three buttons that count the unread mails, the system prompts and the private
// conversations that wait, and that open them.
#pragma once

#include <array>
#include <deque>

#include "client/systems/chat/PrivateChatMsg.h"
#include "client/ui/CtUIDialog.h"

namespace X7 {

class UIMovieClip;
class UISubPicture;

class CtUIToolTip : public CtUIDialog {
public:
    explicit CtUIToolTip(CtUISystem& ui) : CtUIDialog(ui) {}

    bool Initialize() override;

    void SetMailCount(int32_t count) { SetCount(m_mail, count); }
    int32_t GetMailCount() const { return m_mail.count; }
    void SetHintCount(int32_t count) { SetCount(m_hint, count); }
    int32_t GetHintCount() const { return m_hint.count; }

    // One notice for a pair of players, in whichever order.
    void AddNotice(const chat::ChatEnds& notice);
    void RemoveNotice(const chat::ChatEnds& notice);
    int32_t GetNoticeCount() const { return m_message.count; }

    void UpdateCounters();
    // Keeps the buttons that have something to show pulsing.
    void AnimateStep();

private:
    struct Counter {
        int32_t count = 0;
        GUtWeak<UIMovieClip> animation;
        // Hundreds, tens and units.
        std::array<GUtWeak<UISubPicture>, 3> digits;

        void Draw() const;
        void Play(bool loop) const;
    };

    void SetCount(Counter& counter, int32_t count);
    std::deque<chat::ChatEnds>::iterator FindNotice(const chat::ChatEnds& notice);

    void OnMailClick();
    void OnHintClick();
    void OnMessageClick();

    Counter m_mail;
    Counter m_hint;
    Counter m_message;
    // The most recent first.
    std::deque<chat::ChatEnds> m_notices;
};

}  // namespace X7

// The window of one private conversation: its history, and a line to add to it.
#pragma once

#include "client/ui/CtUIDialog.h"

namespace X7 {

namespace chat {
class SCtPrivateChatSession;
struct PrivateChatLog;
}  // namespace chat

class CtUIPrivateChatDialog;
class UIInput;
class UILabel;
class UISlider;
class UITextArea;

class CtUIPrivateChatChildDialog : public CtUIDialog {
public:
    // The number names its window.
    CtUIPrivateChatChildDialog(CtUIPrivateChatDialog& parent, int number);

    bool Initialize() override;

    // The history starts empty.
    void SetSession(chat::SCtPrivateChatSession* session);
    const chat::SCtPrivateChatSession* GetSession() const { return m_pSession; }

    void Open();
    // Lets go of the session.
    void Close();
    // Appends the session's pending lines.
    void RefreshHistory();
    // The line enters the history when the server echoes it.
    bool Send();

private:
    void AppendLine(const chat::PrivateChatLog& line, std::string_view today);
    void OnChatAreaScroll(UIArea* area, Vector2i position, float notches);
    void OnSliderValue();
    void _OnBtnClose();

    CtUIPrivateChatDialog& m_parent;
    int m_iNumber;
    GUtWeak<chat::SCtPrivateChatSession> m_pSession;

    GUtWeak<UILabel> m_pTitle;
    GUtWeak<UISlider> m_pSlider;
    GUtWeak<UIInput> m_pInput;
    GUtWeak<UITextArea> m_pChatArea;
};

}  // namespace X7

// The client's UI: the engine's, plus the text table, the stage script's listeners, the progress window and the
// dialogs, which it owns.
#pragma once

#include <array>
#include <memory>

#include "engine/ui/UI.h"

namespace X7 {

class CLuaScript;
class CtUIBank;
class CtUIChat;
class CtUIDialog;
class CtUIFriend;
class CtUIHorScrollMsg;
class CtUIItemBag;
class CtUILogin;
class CtUIMail;
class CtUIMarket;
class CtUIProgress;
class CtUIRegister;
class CtUIRoom;
class CtUIUpperFadeMsg;
class UIButton;
class UICheckbox;
class UIFrame;
class UIInput;
class UILabel;
class UIListeners;
class UIMovieClip;
class UIPicture;
class UISlider;
class UISubPicture;
class UITextArea;
class UIWindow;

class CtUISystem : public UI {
public:
    CtUISystem(IGraphics* graphics, IAudio* audio);
    ~CtUISystem() override;

    // The client's one UI system; null while there is none.
    static CtUISystem* GetInstance();

    bool Update() override;
    String GetText(int id) const override;

    bool LoadLayout(std::string_view path) { return LoadUIFile(path); }
    // Gives the target the keys and children of the source.
    bool CopyUILayout(UIArea* target, const UIArea* source);

    // Among the descendants of the parent, or without one in the whole UI. A widget of another type gives null.
    UIArea* FindArea(const UIArea* parent, std::string_view name) const;
    UIFrame* FindFrame(const UIArea* parent, std::string_view name) const;
    UIWindow* FindWindow(const UIArea* parent, std::string_view name) const;
    UIButton* FindButton(const UIArea* parent, std::string_view name) const;
    UILabel* FindLabel(const UIArea* parent, std::string_view name) const;
    UIInput* FindInput(const UIArea* parent, std::string_view name) const;
    UITextArea* FindTextArea(const UIArea* parent, std::string_view name) const;
    UISlider* FindSlider(const UIArea* parent, std::string_view name) const;
    UISubPicture* FindSubPicture(const UIArea* parent, std::string_view name) const;
    UICheckbox* FindCheckbox(const UIArea* parent, std::string_view name) const;
    UIPicture* FindPicture(const UIArea* parent, std::string_view name) const;
    UIMovieClip* FindMovieClip(const UIArea* parent, std::string_view name) const;

    // The same, but a widget that is missing is made.
    UIArea* AddArea(UIArea* parent, std::string_view name);
    UIFrame* AddFrame(UIArea* parent, std::string_view name);
    UIWindow* AddWindow(UIArea* parent, std::string_view name);
    UIButton* AddButton(UIArea* parent, std::string_view name);
    UILabel* AddLabel(UIArea* parent, std::string_view name);
    UIInput* AddInput(UIArea* parent, std::string_view name);
    UITextArea* AddTextArea(UIArea* parent, std::string_view name);
    UISubPicture* AddSubPicture(UIArea* parent, std::string_view name);
    UICheckbox* AddCheckbox(UIArea* parent, std::string_view name);
    UIPicture* AddPicture(UIArea* parent, std::string_view name);
    UIMovieClip* AddMovieClip(UIArea* parent, std::string_view name);

    // Without a layout, "progress" in the UI directory.
    bool OpenProgress(int textID, const char* layout = nullptr, bool passEvents = false);
    void CloseProgress(bool reset = false);
    void SetProgressText(int textID);

    // True when the script's table "ui" has all eight listeners. Null releases them, and the progress window.
    bool BindLuaListeners(CLuaScript* script);
    // Sends one kind of the widget's events, such as "key", to the script's listener for it.
    void ActionListener(UIArea* widget, const char* action);

    // The dialogs: CtUISystemDialogs.cpp. One whose Initialize fails is kept, and does nothing.
    bool CreateUILogin();
    bool CreateUIRegister();
    bool CreateUIBank();
    bool CreateUIItemBag();
    bool CreateUIMail();
    bool CreateUIFriend();
    bool CreateUIMarket();
    bool CreateUIChat();
    bool CreateUIRoom();

    bool DestroyUILogin() { return Destroy(kLogin); }
    bool DestroyUIRegister() { return Destroy(kRegister); }
    bool DestroyUIBank() { return Destroy(kBank); }
    bool DestroyUIItemBag() { return Destroy(kItemBag); }
    bool DestroyUIMail() { return Destroy(kMail); }
    bool DestroyUIFriend() { return Destroy(kFriend); }
    bool DestroyUIMarket() { return Destroy(kMarket); }
    bool DestroyUIChat() { return Destroy(kChat); }
    bool DestroyUIRoom() { return Destroy(kRoom); }

    CtUILogin* GetUILogin() const;
    CtUIRegister* GetUIRegister() const;
    CtUIBank* GetUIBank() const;
    CtUIItemBag* GetUIItemBag() const;
    CtUIMail* GetUIMail() const;
    CtUIFriend* GetUIFriend() const;
    CtUIMarket* GetUIMarket() const;
    CtUIChat* GetUIChat() const;
    CtUIRoom* GetUIRoom() const;

    // The room's two notices, which make themselves known here for as long as they exist.
    CtUIHorScrollMsg* GetHorScrollMsg() const { return m_pHorScrollMsg; }
    CtUIUpperFadeMsg* GetUpperFadeMsg() const { return m_pUpperFadeMsg; }

private:
    friend class CtUIHorScrollMsg;
    friend class CtUIUpperFadeMsg;

    enum DialogSlot { kLogin, kRegister, kBank, kItemBag, kMail, kFriend, kMarket, kChat, kRoom, kDialogCount };

    // Keeps the dialog that is there, and initialises it again.
    template <class Dialog>
    bool Create(DialogSlot slot);
    template <class Dialog>
    bool Replace(DialogSlot slot);
    template <class Dialog>
    Dialog* Get(DialogSlot slot) const;
    bool Destroy(DialogSlot slot);

    std::unique_ptr<UIListeners> m_pListeners;
    std::unique_ptr<CtUIProgress> m_pProgress;
    std::array<std::unique_ptr<CtUIDialog>, kDialogCount> m_aDialogs;
    GUtWeak<CtUIHorScrollMsg> m_pHorScrollMsg;
    GUtWeak<CtUIUpperFadeMsg> m_pUpperFadeMsg;
};

}  // namespace X7

// The login screen's dialog. It binds "Login Frame", which the login script has loaded, hands what is typed to the
// login stage, and remembers the accounts that got in.
#pragma once

#include <array>
#include <memory>

#include "client/ui/CtUIDialog.h"
#include "zumi/Utility/GUtString.h"

class CtLoadUsers;

namespace X7 {

class CtUIAccounts;
class UICheckbox;
class UIInput;

class CtUILogin : public CtUIDialog {
public:
    explicit CtUILogin(CtUISystem& ui);
    ~CtUILogin() override;

    bool Initialize() override;
    // After a successful login. The password is kept only while "Keep Psw" is ticked.
    void RememberAccount(const GUtString& account, const GUtString& password);

    // For the account list.
    void SelectAccount(const String& account);
    void SetPopupPressed(bool pressed);
    String GetAccountText() const;
    CtLoadUsers& GetStore() const { return *m_pStore; }

private:
    void LoadFirstAccount();
    void SelectLine(int line);
    void ShowAccount(const String& account, const String& password);
    void RefillInputs();
    void StartLogin();

    bool OnLoginFrameKey(UIArea* frame, Vector2i position, uint16_t key, bool pressed);
    void OnAccountKey(UIArea* input, Vector2i position, uint16_t key, bool pressed);
    void OnAccountChar() { SelectAccount(GetAccountText()); }
    void OnPasswordKey(UIArea* input, Vector2i position, uint16_t key, bool pressed);
    void OnInputFocus(UIArea* input, bool gained);
    void OnLoginButton(UIArea* button, Vector2i position, uint16_t key, bool pressed);
    void OnAccountPopupButton(UIArea* button, Vector2i position, uint16_t key, bool pressed);
    void OnLineCheckbox(UIArea* box, Vector2i position, uint16_t key, bool pressed);

    GUtWeak<UIInput> m_pAccount;
    GUtWeak<UIInput> m_pPassword;
    GUtWeak<UIButton> m_pLoginButton;
    GUtWeak<UIButton> m_pPopupButton;
    GUtWeak<UICheckbox> m_pKeepPassword;
    std::array<GUtWeak<UICheckbox>, 2> m_aLineBoxes;
    std::unique_ptr<CtLoadUsers> m_pStore;
    std::unique_ptr<CtUIAccounts> m_pAccounts;
    // Armed by the focus, so that the first click or Tab into an input selects its text.
    bool m_bSelectAccount = true;
    bool m_bSelectPassword = false;
};

}  // namespace X7

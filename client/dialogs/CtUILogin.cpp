#include "client/dialogs/CtUILogin.h"

#include "client/app/CtClient.h"
#include "client/app/CtLoginStage.h"
#include "client/app/accounts/CtLoadUsers.h"
#include "client/dialogs/CtUIAccounts.h"
#include "client/model/TextID.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/WidgetBinder.h"

namespace X7 {

namespace {

CtLoginStage* GetLoginStage() {
    return gClient ? gClient->GetLoginStage() : nullptr;
}

// The end of a Tab into the input, or a press on it.
bool IsArrival(const UIArea* input, Vector2i position, uint16_t key, bool pressed) {
    return (key == Key::Tab && !pressed) || IsClick(input, position, key, pressed, ClickRule::LeftPress);
}

}  // namespace

CtUILogin::CtUILogin(CtUISystem& ui) : CtUIDialog(ui) {}

CtUILogin::~CtUILogin() = default;

bool CtUILogin::Initialize() {
    WidgetBinder bind(
        *this,
        {.window = "Login Frame", .windowType = UIFrame::kTypeName, .errorTitle = "CtUILogin::Initialize() Error!"});
    m_pLoginButton = bind.Require<UIButton>("Login Button");
    m_pKeepPassword = bind.Require<UICheckbox>("Keep Psw");
    m_pAccount = bind.Require<UIInput>("Account Input");
    m_pPassword = bind.Require<UIInput>("Password Input");
    m_pPopupButton = bind.Require<UIButton>("AccountPopup Button");
    m_aLineBoxes = {bind.Find<UICheckbox>("Varave"), bind.Find<UICheckbox>("Zirozez")};
    if (bind.HasFailed()) return false;

    bind.OnKey(bind.GetWidget(), &CtUILogin::OnLoginFrameKey);
    bind.OnKey(m_pLoginButton, &CtUILogin::OnLoginButton);
    bind.OnKey(m_pKeepPassword, ConsumeAllKeys);
    bind.OnKey(m_pPopupButton, &CtUILogin::OnAccountPopupButton);
    bind.OnKey(m_pAccount, &CtUILogin::OnAccountKey);
    bind.OnChar(m_pAccount, &CtUILogin::OnAccountChar);
    bind.OnFocus(m_pAccount, &CtUILogin::OnInputFocus);
    bind.OnKey(m_pPassword, &CtUILogin::OnPasswordKey);
    bind.OnFocus(m_pPassword, &CtUILogin::OnInputFocus);
    // A lone box keeps whatever the script gave it.
    if (m_aLineBoxes[0] && m_aLineBoxes[1]) {
        for (UICheckbox* box : m_aLineBoxes) bind.OnKey(box, &CtUILogin::OnLineCheckbox);
    }
    m_pPassword->SetMasked(true);
    m_pAccount->SetKeyboardFocus();

    if (!m_pStore) {
        m_pStore = std::make_unique<CtLoadUsers>();
        m_pStore->Initialize();
        m_pAccounts = std::make_unique<CtUIAccounts>(*this, *bind.GetWidget());
    }
    bind.Check(m_pAccounts->Initialize(), "CtUIAccounts init failed");
    if (!bind.Complete()) return false;

    LoadFirstAccount();
    SelectLine(m_pStore->GetLineID());
    return true;
}

void CtUILogin::RememberAccount(const GUtString& account, const GUtString& password) {
    if (!IsReady()) return;
    const bool keep = m_pKeepPassword && m_pKeepPassword->IsChecked();
    m_pStore->RememberUser(account, keep ? password : GUtString());
}

void CtUILogin::LoadFirstAccount() {
    SelectAccount(m_pStore->GetAccount(0));
    const size_t end = m_pAccount->GetText().GetLength();
    m_pAccount->SelectText(end, end);
}

void CtUILogin::SelectAccount(const String& account) {
    if (!IsReady()) return;
    const String password = m_pStore->GetPassword(account.c_str());
    ShowAccount(account, password);
    SetPressed(m_pKeepPassword, password.IsNotEmpty());
}

void CtUILogin::ShowAccount(const String& account, const String& password) {
    SetWidgetText(m_pAccount, account);
    SetWidgetText(m_pPassword, password);
}

String CtUILogin::GetAccountText() const {
    return GetWidgetText(m_pAccount);
}

void CtUILogin::SetPopupPressed(bool pressed) {
    SetPressed(m_pPopupButton, pressed);
}

void CtUILogin::SelectLine(int line) {
    if (!m_aLineBoxes[0] || !m_aLineBoxes[1]) return;
    if (line > 1) line = 0;
    m_aLineBoxes[0]->SetChecked(line == 0);
    m_aLineBoxes[1]->SetChecked(line == 1);
    if (gClient) gClient->SetLineID(line);
    m_pStore->SetLineID(line);
}

void CtUILogin::StartLogin() {
    if (CtLoginStage* stage = GetLoginStage()) {
        const GUtString account = GetAccountText().c_str();
        const GUtString password = GetWidgetText(m_pPassword).c_str();
        if (account.IsEmpty()) return stage->OnLoginFailed(CtLoginStage::kEmptyAccount);
        if (password.IsEmpty()) return stage->OnLoginFailed(CtLoginStage::kEmptyPassword);
        GetUISystem().OpenProgress(TextID::LoggingIn);
        stage->OnLogining();
        stage->Login(account, password);
    }
    RefillInputs();
}

// With the last successful login of this run, or with nothing.
void CtUILogin::RefillInputs() {
    const bool keep = gClient && m_pKeepPassword && m_pKeepPassword->IsChecked();
    keep ? ShowAccount(gClient->Account(), gClient->Password()) : ShowAccount("", "");
}

bool CtUILogin::OnLoginFrameKey(UIArea*, Vector2i, uint16_t key, bool) {
    if (IsMouseCode(key)) m_pAccounts->Close();
    return IsMouseCode(key);
}

void CtUILogin::OnAccountKey(UIArea* input, Vector2i position, uint16_t key, bool pressed) {
    if (pressed && (key == Key::Tab || IsEnterKey(key))) {
        if (m_pPassword) m_pPassword->SetFocus();
    } else if (IsArrival(input, position, key, pressed)) {
        m_pAccounts->Close();
        if (m_bSelectAccount) m_pAccount->SelectAll();
        if (m_bSelectPassword && m_pPassword) m_pPassword->SelectAll();
    } else if (pressed && key == Key::Backspace) {
        SelectAccount(GetAccountText());
    }
    m_bSelectAccount = false;
}

void CtUILogin::OnPasswordKey(UIArea* input, Vector2i position, uint16_t key, bool pressed) {
    const bool select = std::exchange(m_bSelectPassword, false);
    if (IsArrival(input, position, key, pressed)) {
        if (select) m_pPassword->SelectAll();
    } else if (pressed && key == Key::Tab) {
        if (m_pLoginButton) m_pLoginButton->SetKeyboardFocus();
    } else if (CtLoginStage* stage = GetLoginStage(); stage && pressed && IsEnterKey(key)) {
        stage->Login(GetAccountText().c_str(), m_pPassword->GetText().c_str());
        GetUISystem().OpenProgress(TextID::LoggingIn);
    }
}

void CtUILogin::OnInputFocus(UIArea* input, bool gained) {
    if (gained) (input == m_pAccount.Get() ? m_bSelectAccount : m_bSelectPassword) = true;
}

void CtUILogin::OnLoginButton(UIArea* button, Vector2i position, uint16_t key, bool pressed) {
    if (IsClick(button, position, key, pressed, ClickRule::LeftOrEnter)) {
        StartLogin();
    } else if (pressed && key == Key::Tab && m_pAccount) {
        m_pAccount->SetFocus();
    }
}

// The button is sticky: the first click reports only its press, and the second only its release.
void CtUILogin::OnAccountPopupButton(UIArea* button, Vector2i position, uint16_t key, bool pressed) {
    if (key != Key::MouseLeft || !button->GetRegion().Contains(position)) return;
    m_pAccounts->ShowList(pressed);
    m_pAccounts->Refresh();
}

void CtUILogin::OnLineCheckbox(UIArea* box, Vector2i position, uint16_t key, bool) {
    if (key == Key::MouseLeft && box->GetRegion().Contains(position)) SelectLine(box == m_aLineBoxes[1].Get() ? 1 : 0);
}

}  // namespace X7

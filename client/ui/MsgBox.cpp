#include "client/ui/MsgBox.h"

#include <bit>

#include "client/model/TextID.h"
#include "client/ui/CtUICommonWidgets.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/WidgetBinder.h"
#include "engine/script/CLuaState.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {

namespace {

struct ButtonKind {
    btStyle flag;
    const char* widget;
    int32_t caption;
};

constexpr ButtonKind kButtons[_MsgBox::kButtonCount] = {
    {btStyle_OK, "Button_Ok", TextID::ButtonOk},          {btStyle_Cancel, "Button_Cancel", TextID::ButtonCancel},
    {btStyle_Yes, "Button_Yes", TextID::ButtonYes},       {btStyle_No, "Button_No", TextID::ButtonNo},
    {btStyle_Abort, "Button_Abort", TextID::ButtonAbort}, {btStyle_Giveup, "Button_Giveup", TextID::ButtonGiveup},
    {btStyle_Retry, "Button_Retry", TextID::ButtonRetry}, {btStyle_Ignore, "Button_Ignore", TextID::ButtonIgnore},
};

// From iconStyle_Critical on.
constexpr const char* kIconFaces[] = {"Icon_Critical", "Icon_Information", "Icon_Question", "Icon_Warning",
                                      "Icon_Error"};

constexpr const char* kShadeTemplate = "Common_Widget_MsgBox_Frame";
constexpr const char* kWindowTemplate = "Common_Widget_MsgBox_Window";
constexpr const char* kTitleIndent = "    ";
constexpr float kButtonBottomMargin = 16;

float GetButtonGap(int buttonCount) {
    switch (buttonCount) {
        case 2: return 20;
        case 3: return 10;
        case 4: return 5;
        default: return 4;
    }
}

// The template's copy for that box, made on first use.
template <class Widget>
Widget* GetCopy(CtUISystem& ui, const char* templateName, int32_t number) {
    const String name = String::Formatted("%s_%d", templateName, number);
    if (Widget* copy = FindTop<Widget>(ui, name)) return copy;
    Widget* model = FindTop<Widget>(ui, templateName);
    if (!model) return nullptr;

    model->SetAlpha(0);
    Widget* copy = AddTop<Widget>(ui, name);
    ui.CopyUILayout(copy, model);
    return copy;
}

}  // namespace

bool _MsgBox::Initialize() {
    m_request = {};
    CtUISystem* ui = CtUISystem::GetInstance();
    if (!ui) return false;
    BuildFrames(*ui);

    WidgetBinder bind(*this, m_pWindow.Get());
    bind.OnKey(m_pShade, &_MsgBox::OnAreaKey);
    bind.OnKey(m_pWindow, &_MsgBox::OnAreaKey);
    m_pContent = bind.Require<UITextArea>("Content");
    SetShown(m_pContent, true);
    m_pIcon = bind.Require<UISubPicture>("Icon");
    SetShown(m_pIcon, false);
    for (size_t i = 0; i < kButtonCount; ++i) {
        UIButton* button = m_aButtons[i] = bind.Require<UIButton>(kButtons[i].widget);
        if (!button) continue;
        button->Hide();
        button->SetText(ui->GetText(kButtons[i].caption));
        bind.OnKey(button, std::bind_front(&_MsgBox::OnButtonKey, this, kButtons[i].flag));
    }
    return bind.Complete();
}

void _MsgBox::BuildFrames(CtUISystem& ui) {
    if (!ui.FindFrame(nullptr, kShadeTemplate)) ui.LoadLayout(CtUICommonWidgets::kLayout);
    m_pShade = GetCopy<UIFrame>(ui, kShadeTemplate, m_iNumber);
    m_pWindow = GetCopy<UIWindow>(ui, kWindowTemplate, m_iNumber);
    SetShown(m_pShade, false);
}

void _MsgBox::Show(MsgBoxRequest request) {
    m_request = std::move(request);
    if (!m_pWindow) return;
    m_pWindow->SetTitle(kTitleIndent + m_request.title);
    if (!m_pContent) return;

    m_pContent->Clear();
    m_pContent->AddParagraph(m_request.content, m_pWindow->GetRoot().GetFont("Global 15"), Color3f(0, 0, 0));
    ShowIcon();
    CenterWindow();
    LayOutButtons();
    m_pWindow->UpdateLayout();
    RefreshCountdown();
    m_countdownTimer.Restart();

    if (m_request.modal) ShowInFront(m_pShade);
    ShowInFront(m_pWindow);
    m_bInUse = true;
}

void _MsgBox::ShowIcon() {
    if (!m_pIcon || m_request.icon < iconStyle_Critical || m_request.icon > iconStyle_Error) return;
    m_pIcon->SetFace(kIconFaces[m_request.icon - iconStyle_Critical]);
    m_pIcon->Show();
}

void _MsgBox::CenterWindow() {
    if (!m_pShade) return;
    m_pShade->UpdateLayout();
    const UIRect& shade = m_pShade->GetRegion().GetRect();
    UIRegion& window = m_pWindow->GetRegion();
    const float width = window.GetAbsoluteWidth();
    const float height = window.GetAbsoluteHeight();
    window.SetRect((shade.right - width) / 2, (shade.bottom - height) / 2, width, height);
}

bool _MsgBox::HasButton(size_t index) const {
    return m_aButtons[index] && (m_request.buttons & kButtons[index].flag);
}

void _MsgBox::LayOutButtons() {
    const UIButton* model = m_aButtons.front();
    if (!model) return;
    const float width = model->GetRegion().GetAbsoluteWidth();
    const float height = model->GetRegion().GetAbsoluteHeight();
    const int count = std::popcount(static_cast<uint8_t>(m_request.buttons));
    const float gap = GetButtonGap(count);

    const UIRegion& window = m_pWindow->GetRegion();
    const float top = window.GetAbsoluteHeight() - m_pWindow->GetTitlebarHeight() - height - kButtonBottomMargin;
    float left = (window.GetAbsoluteWidth() - count * (width + gap) + gap) / 2;
    for (size_t i = 0; i < kButtonCount; ++i) {
        if (!HasButton(i)) continue;
        m_aButtons[i]->GetRegion().SetRect(left, top, width, height);
        m_aButtons[i]->Show();
        left += width + gap;
    }
}

void _MsgBox::RefreshCountdown() {
    if (m_request.countdown < 0) return;
    for (size_t i = 0; i < kButtonCount; ++i) {
        if (!HasButton(i)) continue;
        const String& caption = m_aButtons[i]->GetText();
        String counting = caption.View().substr(0, caption.Find("("));
        m_aButtons[i]->SetText(counting.AppendFormat("(%d)", m_request.countdown));
        return;
    }
}

void _MsgBox::Update() {
    if (!m_bInUse) return;
    if (!m_pWindow || (m_request.fromScript && !m_request.script)) return Close();
    if (m_request.countdown < 0 || !m_countdownTimer.IsTimeUp()) return;

    m_countdownTimer.Restart();
    --m_request.countdown > 0 ? RefreshCountdown() : Close();
}

void _MsgBox::Close() {
    m_bInUse = false;
    SetShown(m_pShade, false);
    SetShown(m_pWindow, false);
}

void _MsgBox::OnButtonKey(int32_t button, UIArea* area, Vector2i position, uint16_t key, bool pressed) {
    if (IsClick(area, position, key, pressed, ClickRule::AnyButRight)) InvokeFunction(button);
}

void _MsgBox::OnAreaKey() {
    if (m_pWindow) m_pWindow->BringToFront();
}

// The box stays in use meanwhile, so that one shown by the answer is another.
void _MsgBox::InvokeFunction(int32_t button) {
    const GUtWeak<_MsgBox> self = this;
    if (m_request.function.empty()) {
        m_request.callback(m_iNumber, button);
    } else if (CLuaState* script = m_request.script) {
        const String call = String::Formatted("%s(%d, %d)", m_request.function.c_str(), m_iNumber, button);
        if (script->Run(call).failed) {
            debug_out.Error("_MsgBox::InvokeFunction Error!", "lua: %s is not a function", call.c_str());
        }
    } else {
        GUtAssert("m_pLuaState!=NULL");
    }
    if (self) Close();
}

}  // namespace X7

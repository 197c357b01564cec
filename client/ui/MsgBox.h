// One pooled message box. Its shade and window are copied from templates, and found again by the box's number.
#pragma once

#include <array>

#include "client/ui/Notices.h"
#include "engine/basic/Vector.h"
#include "zumi/Utility/GUtTimer.h"

namespace X7 {

class CLuaState;
class CtUISystem;
class UIArea;
class UIButton;
class UIFrame;
class UISubPicture;
class UITextArea;
class UIWindow;

struct MsgBoxRequest {
    String content;
    String title;
    bool modal = true;
    int32_t countdown = kNoCountdown;
    int32_t buttons = btStyle_None;
    int32_t icon = iconStyle_None;
    // The answer goes to the script's function, or else to the callback.
    MsgBoxCallback callback = nullptr;
    std::string function = "";
    GUtWeak<CLuaState> script = nullptr;
    // Such a box closes when its script does.
    bool fromScript = false;
};

class _MsgBox : public GUtWeakTarget {
public:
    static constexpr size_t kButtonCount = 8;

    explicit _MsgBox(int32_t number) : m_iNumber(number) {}
    ~_MsgBox() override { Close(); }

    int32_t GetNumber() const { return m_iNumber; }
    bool IsInUse() const { return m_bInUse; }

    // Finds or makes the widgets. Runs before every Show, which after a failure shows what there is.
    bool Initialize();
    void Show(MsgBoxRequest request);
    void Update();
    // Without an answer.
    void Close();

private:
    void BuildFrames(CtUISystem& ui);
    void ShowIcon();
    void CenterWindow();
    void LayOutButtons();
    void RefreshCountdown();
    bool HasButton(size_t index) const;

    void OnButtonKey(int32_t button, UIArea* area, Vector2i position, uint16_t key, bool pressed);
    void OnAreaKey();
    void InvokeFunction(int32_t button);

    int32_t m_iNumber;
    GUtWeak<UIFrame> m_pShade;
    GUtWeak<UIWindow> m_pWindow;
    GUtWeak<UITextArea> m_pContent;
    GUtWeak<UISubPicture> m_pIcon;
    std::array<GUtWeak<UIButton>, kButtonCount> m_aButtons;
    MsgBoxRequest m_request;
    GUtTimer m_countdownTimer{1.0f};
    bool m_bInUse = false;
};

}  // namespace X7

#include "client/ui/Notices.h"

#include "client/ui/CtUICommonWidgets.h"
#include "client/ui/CtUIHorScrollMsg.h"
#include "client/ui/CtUISystem.h"
#include "client/ui/CtUIUpperFadeMsg.h"
#include "client/ui/MsgBox.h"
#include "engine/script/CLuaState.h"
#include "platform/Text.h"

using namespace X7;

String X7::GetDefaultMsgBoxTitle() {
    return "消息提示"_gbk;
}

int32_t X7::ShowNoticeBox(String content, String title) {
    return X7_MsgBox(std::move(content), std::move(title), true, kNoCountdown, btStyle_OK, nullptr,
                     iconStyle_Information);
}

int32_t X7::ShowQuestionBox(String content, MsgBoxCallback callback, String title) {
    return X7_MsgBox(std::move(content), std::move(title), true, kNoCountdown, btStyle_OK | btStyle_Cancel,
                     std::move(callback), iconStyle_Question);
}

int32_t X7_MsgBox(String content, String title, bool modal, int32_t countdown, int32_t buttons, MsgBoxCallback callback,
                  int32_t icon) {
    return CtUICommonWidgets::GetInstance().ShowMsgBox(
        {std::move(content), std::move(title), modal, countdown, buttons, icon, std::move(callback)});
}

int32_t X7_MsgBox(lua_State* state, std::string content, std::string title, bool modal, int32_t countdown,
                  int32_t buttons, std::string function, int32_t icon) {
    MsgBoxRequest request{std::move(content), std::move(title), modal, countdown, buttons, icon};
    request.function = std::move(function);
    // The caller may be a coroutine, which is gone by the time of the answer.
    request.script = state ? CLuaState::From(state) : nullptr;
    request.fromScript = request.script != nullptr;
    return CtUICommonWidgets::GetInstance().ShowMsgBox(std::move(request));
}

void X7_HorScrollMsg(String text) {
    const CtUISystem* ui = CtUISystem::GetInstance();
    if (CtUIHorScrollMsg* strip = ui ? ui->GetHorScrollMsg() : nullptr) strip->AddMsg(std::move(text));
}

void X7_UpperFadeMsg(String text) {
    const CtUISystem* ui = CtUISystem::GetInstance();
    if (CtUIUpperFadeMsg* notice = ui ? ui->GetUpperFadeMsg() : nullptr) notice->AddMsg(std::move(text));
}

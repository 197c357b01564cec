// The ways to tell the player something from anywhere: a message box, and the room's scrolling and fading notices.
#pragma once

#include <cstdint>
#include <string>

#include "engine/basic/Delegate.h"
#include "engine/basic/String.h"

struct lua_State;

namespace X7 {

// Flags; an answer is one of them.
enum btStyle : int32_t {
    btStyle_None = 0,
    btStyle_OK = 1,
    btStyle_Cancel = 2,
    btStyle_Yes = 4,
    btStyle_No = 8,
    btStyle_Abort = 16,
    btStyle_Giveup = 32,
    btStyle_Retry = 64,
    btStyle_Ignore = 128,
};

enum iconStyle : int32_t {
    iconStyle_None,
    iconStyle_Critical,
    iconStyle_Information,
    iconStyle_Question,
    iconStyle_Warning,
    iconStyle_Error,
};

inline constexpr int32_t kNoCountdown = -1;

// {this, &Dialog::OnAnswer}. It is not called once its owner is gone, nor when a countdown closes the box.
using MsgBoxCallback = Delegate<void(int32_t box, int32_t button)>;

// "消息提示"
String GetDefaultMsgBoxTitle();
// The usual box: modal, with the information icon and Ok.
int32_t ShowNoticeBox(String content, String title = GetDefaultMsgBoxTitle());
// The usual question: modal, with the question icon, Ok and Cancel.
int32_t ShowQuestionBox(String content, MsgBoxCallback callback, String title = GetDefaultMsgBoxTitle());

}  // namespace X7

// Both return the number of the box. The countdown is in seconds.
int32_t X7_MsgBox(X7::String content, X7::String title, bool modal, int32_t countdown, int32_t buttons,
                  X7::MsgBoxCallback callback, int32_t icon);
// The answer is run in the script as "function(box, button)", so any Lua expression will do for the name.
int32_t X7_MsgBox(lua_State* state, std::string content, std::string title, bool modal, int32_t countdown,
                  int32_t buttons, std::string function, int32_t icon);

// Outside a room these two drop the text.
void X7_HorScrollMsg(X7::String text);
void X7_UpperFadeMsg(X7::String text);

// What scripts know of message boxes and notices. The global function is written by hand, for its defaults:
//
//     X7_MsgBox(content [, title [, modal [, countdown [, {buttons} [, "function" [, icon]]]]]])
#pragma once

struct lua_State;

int tolua_msgbox_open(lua_State* state);
int RegisterMsgBoxFunction(lua_State* state);

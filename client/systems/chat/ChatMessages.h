// The messages of the chat: private lines and most channels go through the community server, desk and speaker lines
// through the region.
#pragma once

#include <vector>

#include "client/systems/GameMsg.h"
#include "client/systems/chat/ChatChannel.h"

namespace X7::chat {

inline constexpr int kChatGroup = 105;
// What a fresh message holds in an 8-bit field that nobody has filled.
inline constexpr int32_t kUnsetCode = 255;

enum class PrivateResult : uint8_t {
    Sent = 0,
    Failed = 1,
    UnknownPlayer = 2,
    Offline = 3,
    Refused = 4,
    Blacklisted = 5,
    ToSelf = 6,
    TooFast = 7,
};
enum class GroupResult : uint8_t { Sent = 0, Failed = 1, TooFast = 2 };
enum class BroadcastResult : uint8_t { Sent = 0, NoItem = 1, NoMoney = 2, TooFast = 3, Failed = 4 };
// Every kind but Player is the platform's.
enum class BroadcastKind : uint8_t { Player = 0, System = 1 };

template <class Derived, int Index, class Result>
struct ChatResultMsg : GameMsg<Derived, kChatGroup, Index> {
    Result m_eResult = static_cast<Result>(kUnsetCode);

    bool Fields(GDsArchive& a) { return a.Int(m_eResult, 8); }
};

struct SChatMsgPrivate : GameMsg<SChatMsgPrivate, kChatGroup, 1> {
    int32_t m_iReceiverID = 0;
    int32_t m_iSenderID = 0;
    GUtString m_strContent;

    bool Fields(GDsArchive& a) { return a.Int(m_iReceiverID, 32) && a.Int(m_iSenderID, 32) && a.String(m_strContent); }
};

struct SChatMsgPrivateResult : ChatResultMsg<SChatMsgPrivateResult, 2, PrivateResult> {};

// The sender gets it too.
struct SChatMsgPrivateAsk : GameMsg<SChatMsgPrivateAsk, kChatGroup, 3> {
    int32_t m_iSenderID = 0;
    int32_t m_iReceiverID = 0;
    GUtString m_strSenderName;
    GUtString m_strReceiverName;
    GUtString m_strContent;

    bool Fields(GDsArchive& a) {
        return a.Int(m_iSenderID, 32) && a.Int(m_iReceiverID, 32) && a.String(m_strSenderName) &&
               a.String(m_strReceiverName) && a.String(m_strContent);
    }
};

struct SChatMsgGroup : GameMsg<SChatMsgGroup, kChatGroup, 4> {
    // The robot that is to say it, or 0.
    int32_t m_iSpeakerID = 0;
    int32_t m_iChannel = kUnsetCode;
    GUtString m_strContent;

    bool Fields(GDsArchive& a) { return a.Int(m_iSpeakerID, 32) && a.Int(m_iChannel, 8) && a.String(m_strContent); }
};

struct SChatMsgGroupResult : ChatResultMsg<SChatMsgGroupResult, 5, GroupResult> {};

struct SChatMsgGroupAsk : GameMsg<SChatMsgGroupAsk, kChatGroup, 6> {
    int32_t m_iChannel = kUnsetCode;
    int32_t m_iSenderID = 0;
    GUtString m_strSenderName;
    GUtString m_strContent;

    bool Fields(GDsArchive& a) {
        return a.Int(m_iChannel, 8) && a.Int(m_iSenderID, 32) && a.String(m_strSenderName) && a.String(m_strContent);
    }
};

struct SChatCmRgMsgGroup : GameMsg<SChatCmRgMsgGroup, kChatGroup, 7> {
    // The target is an ID plus this.
    static constexpr uint32_t kTargetBase = 1 << 24;

    int32_t m_iChannel = kUnsetCode;
    uint32_t m_uTarget = 0;
    GUtString m_strContent;

    bool Fields(GDsArchive& a) { return a.Int(m_iChannel, 8) && a.Int(m_uTarget, 32) && a.String(m_strContent); }
};

struct SChatClRgMsgBroadcast : GameMsg<SChatClRgMsgBroadcast, kChatGroup, 9> {
    // The robot that is to say it, or 0.
    int32_t m_iSpeakerID = 0;
    GUtString m_strContent;

    bool Fields(GDsArchive& a) { return a.Int(m_iSpeakerID, 32) && a.String(m_strContent); }
};

struct SChatRgClMsgBroadcastResult : ChatResultMsg<SChatRgClMsgBroadcastResult, 10, BroadcastResult> {};

struct SChatCmClMsgBroadcastAsk : GameMsg<SChatCmClMsgBroadcastAsk, kChatGroup, 12> {
    BroadcastKind m_eKind = BroadcastKind::Player;
    GUtString m_strSenderName;
    GUtString m_strContent;

    bool Fields(GDsArchive& a) { return a.Int(m_eKind, 8) && a.String(m_strSenderName) && a.String(m_strContent); }
};

struct SChatMsgGetUnreadPrivate : GameMsg<SChatMsgGetUnreadPrivate, kChatGroup, 15> {
    int32_t m_iClientID = 0;

    bool Fields(GDsArchive& a) { return a.Int(m_iClientID, 32); }
};

struct SChatMsgUnreadPrivateListItem {
    int32_t m_iID = 0;
    GUtString m_strFirst;
    GUtString m_strSecond;
    int32_t m_iValue = 0;

    bool Fields(GDsArchive& a) {
        return a.Int(m_iID, 32) && a.String(m_strFirst) && a.String(m_strSecond) && a.Int(m_iValue, 32);
    }
};

struct SChatMsgUnreadPrivateList : GameMsg<SChatMsgUnreadPrivateList, kChatGroup, 16> {
    int32_t m_iResult = 0;
    std::vector<SChatMsgUnreadPrivateListItem> m_items;

    bool Fields(GDsArchive& a) { return a.Int(m_iResult, 8) && a.List(m_items, 16); }
};

}  // namespace X7::chat

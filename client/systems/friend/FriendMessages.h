// The messages of the friend list and the black list. Both lists file a player under a relation key.
#pragma once

#include <vector>

#include "client/systems/GameMsg.h"

namespace X7::relation {

inline constexpr int kFriendGroup = 106;
inline constexpr uint32_t kRelationKeyOffset = 1 << 24;

constexpr int32_t RelationKeyOf(int32_t playerID) {
    return static_cast<int32_t>(static_cast<uint32_t>(playerID) + kRelationKeyOffset);
}

enum class RelationType : uint8_t { Friend = 0, Black = 1, None = 255 };
enum class RelationResult : uint8_t { Done = 0, Declined = 1, Failed = 2, NotListed = 3, AlreadyListed = 5 };

struct FriendDetails {
    // The client only keeps these four.
    int32_t m_iDetail1 = 0;
    int32_t m_iDetail2 = 0;
    int32_t m_iDetail3 = 0;
    uint8_t m_uDetail4 = 0;

    int32_t m_iLevel = 0;
    bool m_bOnline = false;
    int32_t m_iGender = 0;
    int32_t m_iSortValue = 0;
    bool m_bMarked = false;

    bool Fields(GDsArchive& a) {
        return a.Int(m_iDetail1, 32) && a.Int(m_iDetail2, 32) && a.Int(m_iDetail3, 32) && a.Int(m_iLevel, 32) &&
               a.Int(m_uDetail4, 8) && a.Flag(m_bOnline) && a.Int(m_iGender, 32) && a.Int(m_iSortValue, 32) &&
               a.Flag(m_bMarked);
    }
};

// The client only keeps them.
struct BlackDetails {
    int32_t m_iValue1 = -1;
    int32_t m_iValue2 = -1;
    int32_t m_iValue3 = -1;
    bool m_bFlag = false;

    bool Fields(GDsArchive& a) {
        return a.Int(m_iValue1, 32) && a.Int(m_iValue2, 32) && a.Int(m_iValue3, 32) && a.Flag(m_bFlag);
    }
};

struct SFriendMsgFriendListItem {
    int32_t m_iKey = 0;
    int32_t m_iPlayerID = 0;
    GUtString m_strName;

    bool Fields(GDsArchive& a) { return a.Int(m_iKey, 32) && a.Int(m_iPlayerID, 32) && a.String(m_strName); }
};

struct SFriendMsgFriendListDetailItem {
    int32_t m_iKey = 0;
    FriendDetails m_details;

    bool Fields(GDsArchive& a) { return a.Int(m_iKey, 32) && a.Record(m_details); }
};

struct SFriendMsgBlackListDetailItem {
    int32_t m_iKey = -1;
    BlackDetails m_details;

    bool Fields(GDsArchive& a) { return a.Int(m_iKey, 32) && a.Record(m_details); }
};

// The shapes that several messages share.

template <class Derived, int Index>
struct RelationResultMsg : GameMsg<Derived, kFriendGroup, Index> {
    RelationResult m_eResult = RelationResult::Done;
    int32_t m_iKey = 0;
    int32_t m_iPlayerID = 0;
    GUtString m_strName;
    RelationType m_eType = RelationType::Friend;

    bool Fields(GDsArchive& a) { return FieldsWithIDs(a, m_iKey, m_iPlayerID); }
    bool FieldsWithIDs(GDsArchive& a, int32_t& first, int32_t& second) {
        return a.Int(m_eResult, 8) && a.Int(first, 32) && a.Int(second, 32) && a.String(m_strName) && a.Int(m_eType, 8);
    }
};

template <class Derived, int Index, class Item>
struct RelationListMsg : GameMsg<Derived, kFriendGroup, Index> {
    RelationResult m_eResult = RelationResult::Done;
    std::vector<Item> m_items;

    bool Fields(GDsArchive& a) { return a.Int(m_eResult, 8) && a.List(m_items, 16); }
};

template <class Derived, int Index, class Details>
struct RelationUpdateMsg : GameMsg<Derived, kFriendGroup, Index> {
    uint8_t m_uStatus = 0;
    int32_t m_iKey = 0;
    GUtString m_strName;
    Details m_details;

    bool Fields(GDsArchive& a) {
        return a.Int(m_uStatus, 8) && a.Int(m_iKey, 32) && a.String(m_strName) && a.Record(m_details);
    }
};

// To the server.

struct SFriendMsgAdd : GameMsg<SFriendMsgAdd, kFriendGroup, 1> {
    int32_t m_iPlayerID = 0;
    GUtString m_strName;
    RelationType m_eType = RelationType::None;

    bool Fields(GDsArchive& a) { return a.Int(m_iPlayerID, 32) && a.String(m_strName) && a.Int(m_eType, 8); }
};

struct SFriendMsgDel : GameMsg<SFriendMsgDel, kFriendGroup, 3> {
    int32_t m_iPlayerID = 0;
    GUtString m_strName;

    bool Fields(GDsArchive& a) { return a.Int(m_iPlayerID, 32) && a.String(m_strName); }
};

struct SFriendMsgAskConfirm : GameMsg<SFriendMsgAskConfirm, kFriendGroup, 6> {
    bool m_bAccept = false;
    int32_t m_iAskerKey = 0;
    int32_t m_iRequest = 0;

    bool Fields(GDsArchive& a) { return a.Flag(m_bAccept) && a.Int(m_iAskerKey, 32) && a.Int(m_iRequest, 32); }
};

struct SFriendMsgGetFriendList : GameMsg<SFriendMsgGetFriendList, kFriendGroup, 8> {
    bool Fields(GDsArchive&) { return true; }
};

struct SFriendMsgGetBlackList : GameMsg<SFriendMsgGetBlackList, kFriendGroup, 11> {
    bool Fields(GDsArchive&) { return true; }
};

// From the server.

struct SFriendMsgAddResult : RelationResultMsg<SFriendMsgAddResult, 2> {};
struct SFriendMsgDelResult : RelationResultMsg<SFriendMsgDelResult, 4> {};

struct SFriendMsgAsk : GameMsg<SFriendMsgAsk, kFriendGroup, 5> {
    int32_t m_iUnusedID = 0;
    int32_t m_iAskerID = 0;
    GUtString m_strAskerName;
    // Goes back with the answer.
    int32_t m_iRequest = 0;

    bool Fields(GDsArchive& a) {
        return a.Int(m_iUnusedID, 32) && a.Int(m_iAskerID, 32) && a.String(m_strAskerName) && a.Int(m_iRequest, 32);
    }
};

struct SFriendMsgAddConfirm : RelationResultMsg<SFriendMsgAddConfirm, 7> {
    // Here alone the player's ID comes first.
    bool Fields(GDsArchive& a) { return FieldsWithIDs(a, m_iPlayerID, m_iKey); }
};

struct SFriendMsgFriendList : RelationListMsg<SFriendMsgFriendList, 9, SFriendMsgFriendListItem> {};
struct SFriendMsgFriendListDetail : RelationListMsg<SFriendMsgFriendListDetail, 10, SFriendMsgFriendListDetailItem> {};
struct SFriendMsgBlackListDetail : RelationListMsg<SFriendMsgBlackListDetail, 13, SFriendMsgBlackListDetailItem> {};
struct SFriendMsgFriendUpdate : RelationUpdateMsg<SFriendMsgFriendUpdate, 14, FriendDetails> {};
struct SFriendMsgBlackUpdate : RelationUpdateMsg<SFriendMsgBlackUpdate, 15, BlackDetails> {};

}  // namespace X7::relation

#include "client/systems/friend/SCtFriendSystem.h"

#include "client/dialogs/CtUIFriend.h"
#include "client/dialogs/CtUIRoom.h"
#include "client/model/TableText.h"
#include "client/model/TextID.h"
#include "client/systems/SubSystem.h"
#include "client/ui/CtUISystemPrompt.h"
#include "client/ui/Notices.h"
#include "zumi/Utility/GUtLog.h"

namespace X7::relation {

namespace {

// Warns when it is not.
bool IsListGood(RelationResult result, const char* handler) {
    if (result == RelationResult::Done) return true;
    debug_out.DisplayMsg(true, GUtLogType::Warning, "", "SCtFriendSystem::%s() failed!", handler);
    return false;
}

void RefreshWindow() {
    if (CtUIFriend* window = CtUIFriend::GetCurrent()) window->RefreshFriendList();
}

GUtString DescribeAnswer(RelationResult result, const GUtString& name) {
    if (result == RelationResult::Declined) return name + TableText(TextID::FriendDeclined);
    const int32_t ending = result == RelationResult::Done            ? TextID::FriendAdded
                           : result == RelationResult::AlreadyListed ? TextID::FriendAlready
                                                                     : TextID::FriendAddFailed;
    return TableText(TextID::FriendNamePrefix) + name + TableText(ending);
}

}  // namespace

bool SCtFriendSystem::RegisterMsgFactories() {
    GDS_MSG_RECEIVE(SFriendMsgAsk, OnRecvFriendAsk);
    GDS_MSG_RECEIVE(SFriendMsgAddConfirm, OnRecvFriendAddConfirmResult);
    GDS_MSG_RECEIVE(SFriendMsgAddResult, OnRecvRelationAddResult);
    GDS_MSG_RECEIVE(SFriendMsgDelResult, OnRecvFriendDelResult);
    GDS_MSG_RECEIVE(SFriendMsgFriendList, OnRecvFriendList);
    GDS_MSG_RECEIVE(SFriendMsgFriendListDetail, OnRecvFriendListDetail);
    GDS_MSG_RECEIVE(SFriendMsgBlackListDetail, OnRecvBlackListDetail);
    GDS_MSG_RECEIVE(SFriendMsgFriendUpdate, OnRevcFriendUpdate);
    GDS_MSG_RECEIVE(SFriendMsgBlackUpdate, OnRevcBlackUpdate);
    return true;
}

void SCtFriendSystem::AddFriend(int32_t playerID, const GUtString& name) {
    if (FindFriend(RelationKeyOf(playerID))) return X7_UpperFadeMsg(name + TableText(TextID::FriendAlready));
    _RequestRelation(playerID, name, RelationType::Friend);
}

void SCtFriendSystem::AddToBlackList(int32_t playerID, const GUtString& name) {
    _RequestRelation(playerID, name, RelationType::Black);
}

void SCtFriendSystem::_RequestRelation(int32_t playerID, const GUtString& name, RelationType type) {
    SFriendMsgAdd msg;
    msg.m_iPlayerID = playerID;
    msg.m_strName = name;
    msg.m_eType = type;
    SendToGamebaseOrCommunity(*this, msg);
}

void SCtFriendSystem::DelFriend(int32_t playerID, const GUtString& name) {
    SFriendMsgDel msg;
    msg.m_iPlayerID = playerID;
    msg.m_strName = name;
    SendToGamebaseOrCommunity(*this, msg);
}

void SCtFriendSystem::ConfirmFriendAsk(int32_t askerID, bool accept, int32_t request) {
    SFriendMsgAskConfirm msg;
    msg.m_bAccept = accept;
    msg.m_iAskerKey = RelationKeyOf(askerID);
    msg.m_iRequest = request;
    SendToGamebaseOrCommunity(*this, msg);
}

void SCtFriendSystem::RequestFriendList() {
    SFriendMsgGetFriendList msg;
    SendToGamebaseOrCommunity(*this, msg);
}

void SCtFriendSystem::RequestBlackList() {
    SFriendMsgGetBlackList msg;
    SendToGamebaseOrCommunity(*this, msg);
}

CtFriend& SCtFriendSystem::_NewFriend(int32_t key) {
    m_FrID2ItemMap.Insert(key, std::make_unique<CtFriend>());
    return *m_FrID2ItemMap.Find(key);
}

void SCtFriendSystem::OnRecvFriendAsk(const SFriendMsgAsk& msg) {
    ConfirmFriendAsk(msg.m_iAskerID, true, msg.m_iRequest);
    const GUtString notice = msg.m_strAskerName + TableText(TextID::FriendAddedYou);
    X7_UpperFadeMsg(notice);
    if (const CtUIRoom* room = CtUIRoom::Current()) room->GetSystemPrompt()->AddPrompt(notice, notice);
}

void SCtFriendSystem::OnRecvFriendAddConfirmResult(const SFriendMsgAddConfirm& msg) {
    if (msg.m_eResult == RelationResult::Done) {
        CtFriend& record = _NewFriend(msg.m_iKey);
        record.m_iKey = msg.m_iKey;
        record.m_iPlayerID = msg.m_iPlayerID;
        record.m_strName = msg.m_strName;
        if (CtUIFriend* window = CtUIFriend::GetCurrent()) window->AddFriend(&record);
    }
    X7_UpperFadeMsg(DescribeAnswer(msg.m_eResult, msg.m_strName));
}

void SCtFriendSystem::OnRecvRelationAddResult(const SFriendMsgAddResult& msg) {
    if (msg.m_eResult != RelationResult::Done) return;
    if (msg.m_eType == RelationType::Friend) {
        debug_out.DisplayMsg(false, "", "Successfully send a add friend request...");
    } else if (msg.m_eType == RelationType::Black) {
        m_BlID2ItemMap.Insert(msg.m_iKey, std::make_unique<SFriendMsgBlackListDetailItem>());
    }
}

void SCtFriendSystem::OnRecvFriendDelResult(const SFriendMsgDelResult& msg) {
    if (msg.m_eResult == RelationResult::Done) {
        if (CtUIFriend* window = CtUIFriend::GetCurrent()) window->RemoveFriend(msg.m_iPlayerID);
        if (msg.m_eType == RelationType::Friend) m_FrID2ItemMap.Remove(msg.m_iKey);
        if (msg.m_eType == RelationType::Black) m_BlID2ItemMap.Remove(msg.m_iKey);
    } else if (msg.m_eResult == RelationResult::NotListed) {
        debug_out.DisplayMsg(true, GUtLogType::Error, "",
                             "SCtFriendSystem::OnRecvFriendDelResult() failed! friend iUID<%d> not exist", msg.m_iKey);
    } else {
        debug_out.DisplayMsg(true, GUtLogType::Error, "",
                             "SCtFriendSystem::OnRecvFriendDelResult() failed! unkown error");
    }
}

void SCtFriendSystem::OnRecvFriendList(const SFriendMsgFriendList& msg) {
    if (!IsListGood(msg.m_eResult, "OnRecvFriendList")) return;

    std::vector<GUtWeak<const CtFriend>> records;
    for (const SFriendMsgFriendListItem& item : msg.m_items) {
        CtFriend& record = _NewFriend(item.m_iKey);
        if (item.m_iPlayerID != 0) {
            record.m_iKey = item.m_iKey;
            record.m_iPlayerID = item.m_iPlayerID;
            record.m_strName = item.m_strName;
        }
        records.emplace_back(&record);
    }
    if (CtUIFriend* window = CtUIFriend::GetCurrent()) window->AddFriends(records);
}

void SCtFriendSystem::OnRecvFriendListDetail(const SFriendMsgFriendListDetail& msg) {
    if (!IsListGood(msg.m_eResult, "OnRecvFriendListDetail")) return;

    for (const SFriendMsgFriendListDetailItem& item : msg.m_items) {
        CtFriend* record = m_FrID2ItemMap.Find(item.m_iKey);
        if (!record) {
            debug_out.DisplayMsg(true, GUtLogType::Error, "SCtFriendSystem::OnRecvFriendListDetail() Error !",
                                 "m_FrID2ItemMap.Insert(%d, pNewItem) failed", item.m_iKey);
            return;
        }
        record->m_details = item.m_details;
    }
    RefreshWindow();
}

void SCtFriendSystem::OnRecvBlackListDetail(const SFriendMsgBlackListDetail& msg) {
    if (!IsListGood(msg.m_eResult, "OnRecvBlackListDetail")) return;
    for (const SFriendMsgBlackListDetailItem& item : msg.m_items) {
        m_BlID2ItemMap.Insert(item.m_iKey, std::make_unique<SFriendMsgBlackListDetailItem>(item));
    }
}

void SCtFriendSystem::OnRevcFriendUpdate(const SFriendMsgFriendUpdate& msg) {
    if (CtFriend* record = m_FrID2ItemMap.Find(msg.m_iKey)) record->m_details = msg.m_details;
    RefreshWindow();
}

void SCtFriendSystem::OnRevcBlackUpdate(const SFriendMsgBlackUpdate& msg) {
    if (SFriendMsgBlackListDetailItem* item = m_BlID2ItemMap.Find(msg.m_iKey)) item->m_details = msg.m_details;
}

}  // namespace X7::relation

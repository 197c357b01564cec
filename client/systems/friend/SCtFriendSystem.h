// Keeps the player's friend list and black list as the server reports them, and feeds the friend window. A friend
// request from another player is always accepted.
#pragma once

#include "client/systems/friend/CtFriend.h"
#include "serverframework/ESvSystem.h"
#include "zumi/Utility/GUtSafePtrMap.h"

namespace X7::relation {

class SCtFriendSystem : public ESvFrFriendSystem {
public:
    bool RegisterMsgFactories() override;

    void AddFriend(int32_t playerID, const GUtString& name);
    void AddToBlackList(int32_t playerID, const GUtString& name);
    void DelFriend(int32_t playerID, const GUtString& name);
    void ConfirmFriendAsk(int32_t askerID, bool accept, int32_t request);
    void RequestFriendList();
    void RequestBlackList();

    // By relation key.
    const CtFriend* FindFriend(int32_t key) const { return m_FrID2ItemMap.Find(key); }
    const SFriendMsgBlackListDetailItem* FindBlackListItem(int32_t key) const { return m_BlID2ItemMap.Find(key); }

private:
    void _RequestRelation(int32_t playerID, const GUtString& name, RelationType type);
    // An empty record, in place of any other under that key.
    CtFriend& _NewFriend(int32_t key);

    void OnRecvFriendAsk(const SFriendMsgAsk& msg);
    void OnRecvFriendAddConfirmResult(const SFriendMsgAddConfirm& msg);
    void OnRecvRelationAddResult(const SFriendMsgAddResult& msg);
    void OnRecvFriendDelResult(const SFriendMsgDelResult& msg);
    void OnRecvFriendList(const SFriendMsgFriendList& msg);
    void OnRecvFriendListDetail(const SFriendMsgFriendListDetail& msg);
    void OnRecvBlackListDetail(const SFriendMsgBlackListDetail& msg);
    void OnRevcFriendUpdate(const SFriendMsgFriendUpdate& msg);
    void OnRevcBlackUpdate(const SFriendMsgBlackUpdate& msg);

    GUtSTLPtrMap<int32_t, CtFriend> m_FrID2ItemMap{kOwnsElements};
    GUtSTLPtrMap<int32_t, SFriendMsgBlackListDetailItem> m_BlID2ItemMap{kOwnsElements};
};

}  // namespace X7::relation

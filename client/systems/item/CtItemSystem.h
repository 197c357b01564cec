// The player's items. It keeps the package as the server dictates, and checks and sends what the player asks for: to
// the gamebase in the lobby, and to the region elsewhere.
#pragma once

#include <memory>

#include "client/systems/SubSystem.h"
#include "client/systems/item/CtPackage.h"
#include "client/systems/item/ItemMessages.h"

namespace X7 {
class CLuaFunction;
class CLuaScript;
}  // namespace X7

namespace X7::item {

class ItemSystem : public SubSystem {
public:
    static constexpr int kSystemID = kItemGroup;

    GUtString GetName() const override { return "ItemSystem"; }
    int GetID() const override { return kSystemID; }
};

class CtItemSystem : public ItemSystem {
public:
    CtItemSystem();
    ~CtItemSystem() override;

    bool RegisterMsgFactories() override;
    // Takes the hooks "OnUseItem_PreSendMsg" and "OnUseItem_RecvResult" from the stage's script.
    void BindScript(CLuaScript& script);
    void SetUIItemBag(CtUIItemBag* dialog);
    CtUIItemBag* GetUIItemBag() const;

    // Each is true when the request went out. A use or claim that is refused for the player's application, gender,
    // job or level shows a notice and is true as well.
    bool UseItem(int32_t bag, int32_t slot);
    bool UseItemInLobby(int32_t bag, int32_t slot);
    bool UseItemByTID(uint32_t tid);
    bool AwardRequest(int32_t bag, int32_t slot, const GUtString& leaveWord);
    bool AwardRequestByTID(uint32_t tid, const GUtString& leaveWord);
    bool DropItem(int32_t bag, int32_t slot);
    bool MoveItem(int32_t fromBag, int32_t fromSlot, int32_t toBag, int32_t toSlot);
    void RequestItemContent();

    bool HasItemByTID(uint32_t tid) const { return FindItemByTID(tid) != nullptr; }
    // The first stack of that template, or null. It lasts only until the next message.
    const ItemData* FindItemByTID(uint32_t tid) const { return m_package.FindItemByTID(tid); }
    int32_t GetItemAmountByTID(uint32_t tid) const { return m_package.GetItemAmountByTID(tid); }
    bool HasItemAmount(uint32_t tid, int32_t amount) const { return GetItemAmountByTID(tid) >= amount; }

    // Null until the first item list has come.
    CtPackage* GetPackage() { return m_bPackageReady ? &m_package : nullptr; }
    bool IsPackageReady() const { return m_bPackageReady; }

private:
    struct User;

    // The requests: CtItemSystemRequests.cpp.
    bool SendUse(const User& user, SlotAddress place, uint32_t tid);
    const ItemData* RequireItem(int32_t bag, int32_t slot, const char* title, const char* slotName) const;
    const ItemData* FindInOwnBag(uint32_t tid) const;
    bool CallUseItemPreSend(uint32_t tid) const;
    void CallUseItemRecvResult(uint32_t tid, int32_t result) const;

    void OnRecvPackageSize(const SITEMMSG_PACKAGESIZELIST& msg);
    void OnRecvItemList(const SITEMMSG_ITEMLIST& msg);
    void OnSorttedList(const SITEMMSG_SORTREDLIST& msg);
    void OnRecvUseItemResult(const SITEMMSG_USEITEMRESULT& msg);
    void OnRecvAwardResult(const SITEMMSG_AWARDRESULT& msg);
    void OnRecvDropItemResult(const SITEMMSG_DROPITEMRESULT& msg);
    void OnRecvPackSlotUpdate(const SITEMMSG_PACKSLOTUPDATE& msg);
    void OnRecvPackSlotRemove(const SITEMMSG_PACKSLOTREMOVE& msg);
    void OnRecvItemNotice(const SITEMMSG_ITEM_NOTICE& msg);
    void OnRecvMoveItemResult(const SITEMMSG_MOVEITEMRESULT& msg);
    void OnRecvShowItemEffect(const SITEMMSG_SHOWITEMEFFECT& msg);

    CtPackage m_package{*this};
    bool m_bPackageReady = false;
    GUtWeak<CtUIItemBag> m_pUIItemBag;
    std::unique_ptr<CLuaFunction> m_pPreSendHook;
    std::unique_ptr<CLuaFunction> m_pResultHook;
};

}  // namespace X7::item

// Every player's one bag. It answers the item requests, and other services give and take items through it; a player
// who is online is told of each change.
#pragma once

#include <array>
#include <map>
#include <span>

#include "client/systems/item/ItemMessages.h"
#include "devserver/DevServer.h"

namespace devserver {

struct ItemStack {
    uint32_t tid = 0;
    int32_t count = 0;

    bool operator==(const ItemStack&) const = default;
};

class ItemService : public Service {
public:
    static constexpr uint16_t kBagSize = 48;
    static constexpr int32_t kStackLimit = 99;

    explicit ItemService(DevServer& server);

    int32_t Count(const Account& account, uint32_t tid);
    // An empty slot has the count 0.
    ItemStack GetSlot(const Account& account, uint16_t slot);
    bool CanHold(const Account& account, std::span<const ItemStack> items);

    // Each does all that it is asked, or else nothing and is false. Counts must be positive.
    bool Give(const Account& account, std::span<const ItemStack> items);
    bool Give(const Account& account, uint32_t tid, int32_t count);
    bool Take(const Account& account, uint32_t tid, int32_t count);
    bool TakeFromSlot(const Account& account, uint16_t slot, int32_t count);

private:
    using Bag = std::array<ItemStack, kBagSize>;

    static bool Add(Bag& bag, std::span<const ItemStack> items);
    // A player's first look finds the starter items.
    Bag& BagOf(const Account& account);
    ItemStack GetSlot(const Account& account, X7::item::SlotAddress place);
    void Store(const Account& account, uint16_t slot, ItemStack stack);

    void SendContent(const Session& session);
    void OnUse(Session& session, const X7::item::SITEMMSG_USEITEM& msg);
    void OnAward(Session& session, const X7::item::SITEMMSG_AWARDREQUEST& msg);
    void OnDrop(Session& session, const X7::item::SITEMMSG_DROPITEM& msg);
    void OnMove(Session& session, const X7::item::SITEMMSG_MOVEITEM& msg);

    DevServer& m_server;
    // By player ID.
    std::map<int32_t, Bag> m_bags;
};

}  // namespace devserver

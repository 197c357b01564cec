#include "devserver/services/ItemService.h"

#include <algorithm>

using namespace X7::item;

namespace devserver {

namespace {

// Rows of data/client/table/items.tab.
enum Item : uint32_t {
    kHorn = 1,
    kKickCard = 2001,
    kExpPotion = 3001,
    kHealthPotion,
    kPurse,
    kChest,
    kRose,
    kCrown,
    kRuby = 4001,
    kSapphire,
    kEmerald,
    kStarShard,
    kTicket = 5001,
    kTrophy = 6001,
    kVoucher,
};

// From slot 0 on.
constexpr ItemStack kStarterItems[] = {
    {kHealthPotion, 5}, {kExpPotion, 3}, {kPurse, 2},    {kChest, 1},   {kRose, 12},     {kHorn, 10},  {kKickCard, 2},
    {kTicket, 3},       {kRuby, 6},      {kSapphire, 4}, {kEmerald, 2}, {kStarShard, 8}, {kTrophy, 1}, {kVoucher, 1},
};

// What using an item adds to. Using an award item exchanges it for gold.
struct Effect {
    uint32_t tid;
    int32_t X7::PlayerDataBlock::*value;
    int32_t amount;
};

constexpr Effect kEffects[] = {
    {kExpPotion, &Account::m_iExp, 100},    {kHealthPotion, &Account::m_iHP, 50},
    {kPurse, &Account::m_iGameMoney, 1000}, {kChest, &Account::m_iGameMoney, 5000},
    {kRose, &Account::m_iChrisma, 1},       {kCrown, &Account::m_iChrisma, 100},
    {kTrophy, &Account::m_iGameMoney, 500},
};

const Effect* FindEffect(uint32_t tid) {
    const auto* found = std::ranges::find(kEffects, tid, &Effect::tid);
    return found == std::end(kEffects) ? nullptr : found;
}

ItemData RecordOf(uint16_t slot, ItemStack stack) {
    ItemData record;
    record.m_uTemplateID = stack.tid;
    record.m_iCount = stack.count;
    record.m_uSlot = slot;
    return record;
}

template <class Result>
void SendResult(const Session& session, SlotAddress place, uint32_t tid, bool succeeded) {
    Result result;
    result.m_iResult = succeeded ? kResultSuccess : kResultFailed;
    result.m_place = place;
    result.m_uTID = tid;
    session.Send(result);
}

}  // namespace

ItemService::ItemService(DevServer& server) : m_server(server) {
    constexpr Role roles = Role::Gamebase | Role::Region;
    server.On<SITEMMSG_REQUEST_ITEMCONTENT>(roles, [this](Session& session, const GDsMsg&) { SendContent(session); });
    server.On<SITEMMSG_USEITEM>(roles, std::bind_front(&ItemService::OnUse, this));
    server.On<SITEMMSG_AWARDREQUEST>(roles, std::bind_front(&ItemService::OnAward, this));
    server.On<SITEMMSG_DROPITEM>(roles, std::bind_front(&ItemService::OnDrop, this));
    server.On<SITEMMSG_MOVEITEM>(roles, std::bind_front(&ItemService::OnMove, this));
    // The lobby asks only when the bag is opened, but the market counts ingredients before that.
    server.OnEnter(Role::Gamebase, std::bind_front(&ItemService::SendContent, this));
    server.OnLeave(Role::Region, [this](const Session& left) {
        if (const Session* lobby = m_server.GetGamebase().FindSession(left.account.m_iPlayerID)) SendContent(*lobby);
    });
}

ItemService::Bag& ItemService::BagOf(const Account& account) {
    const auto [entry, isNew] = m_bags.try_emplace(account.m_iPlayerID);
    if (isNew) Add(entry->second, kStarterItems);
    return entry->second;
}

// Tops up the stacks that are there before it begins new ones.
bool ItemService::Add(Bag& bag, std::span<const ItemStack> items) {
    for (auto [tid, count] : items) {
        if (count <= 0) return false;
        for (const bool intoEmpty : {false, true}) {
            for (ItemStack& stack : bag) {
                if (count == 0 || (intoEmpty ? stack.count != 0 : stack.tid != tid)) continue;
                const int32_t added = std::min(count, kStackLimit - stack.count);
                stack = {tid, stack.count + added};
                count -= added;
            }
        }
        if (count > 0) return false;
    }
    return true;
}

int32_t ItemService::Count(const Account& account, uint32_t tid) {
    int32_t count = 0;
    for (const ItemStack& stack : BagOf(account)) count += stack.tid == tid ? stack.count : 0;
    return count;
}

ItemStack ItemService::GetSlot(const Account& account, uint16_t slot) {
    return slot < kBagSize ? BagOf(account)[slot] : ItemStack{};
}

ItemStack ItemService::GetSlot(const Account& account, SlotAddress place) {
    return place.m_btBag == 0 ? GetSlot(account, place.m_wSlot) : ItemStack{};
}

bool ItemService::CanHold(const Account& account, std::span<const ItemStack> items) {
    Bag trial = BagOf(account);
    return Add(trial, items);
}

bool ItemService::Give(const Account& account, std::span<const ItemStack> items) {
    Bag filled = BagOf(account);
    if (!Add(filled, items)) return false;
    for (uint16_t slot = 0; slot < kBagSize; ++slot) {
        if (filled[slot] != GetSlot(account, slot)) Store(account, slot, filled[slot]);
    }
    return true;
}

bool ItemService::Give(const Account& account, uint32_t tid, int32_t count) {
    const ItemStack items[] = {{tid, count}};
    return Give(account, items);
}

bool ItemService::Take(const Account& account, uint32_t tid, int32_t count) {
    if (count <= 0 || Count(account, tid) < count) return false;
    for (uint16_t slot = 0; count > 0; ++slot) {
        const ItemStack stack = GetSlot(account, slot);
        const int32_t taken = std::min(count, stack.count);
        if (stack.tid == tid && TakeFromSlot(account, slot, taken)) count -= taken;
    }
    return true;
}

bool ItemService::TakeFromSlot(const Account& account, uint16_t slot, int32_t count) {
    const ItemStack stack = GetSlot(account, slot);
    if (count <= 0 || count > stack.count) return false;
    Store(account, slot, count == stack.count ? ItemStack{} : ItemStack{stack.tid, stack.count - count});
    return true;
}

void ItemService::Store(const Account& account, uint16_t slot, ItemStack stack) {
    BagOf(account)[slot] = stack;
    const Session* session = m_server.FindSession(Role::Gamebase | Role::Region, account.m_iPlayerID);
    if (!session) return;
    if (stack.count > 0) {
        SITEMMSG_PACKSLOTUPDATE update;
        update.m_ItemData = RecordOf(slot, stack);
        session->Send(update);
    } else {
        SITEMMSG_PACKSLOTREMOVE removal;
        removal.m_place = {0, slot};
        session->Send(removal);
    }
}

void ItemService::SendContent(const Session& session) {
    SITEMMSG_PACKAGESIZELIST sizes;
    sizes.m_sizes = {kBagSize};
    session.Send(sizes);

    SITEMMSG_ITEMLIST list;
    for (uint16_t slot = 0; slot < kBagSize; ++slot) {
        const ItemStack stack = GetSlot(session.account, slot);
        if (stack.count > 0) list.m_items.push_back(RecordOf(slot, stack));
    }
    session.Send(list);
}

void ItemService::OnUse(Session& session, const SITEMMSG_USEITEM& msg) {
    const uint32_t tid = GetSlot(session.account, msg.m_place).tid;
    const Effect* effect = FindEffect(tid);
    if (effect) {
        TakeFromSlot(session.account, msg.m_place.m_wSlot, 1);
        int32_t& value = session.account.*effect->value;
        value = std::min(value, INT32_MAX - effect->amount) + effect->amount;
        if (session.server.HasRole(Role::Gamebase)) Gamebase::SendPlayerData(session);
    }
    SendResult<SITEMMSG_USEITEMRESULT>(session, msg.m_place, tid, effect != nullptr);
}

void ItemService::OnAward(Session& session, const SITEMMSG_AWARDREQUEST& msg) {
    const uint32_t tid = GetSlot(session.account, msg.m_place).tid;
    const bool claimed = tid == kTrophy && TakeFromSlot(session.account, msg.m_place.m_wSlot, 1);
    SendResult<SITEMMSG_AWARDRESULT>(session, msg.m_place, tid, claimed);
}

void ItemService::OnDrop(Session& session, const SITEMMSG_DROPITEM& msg) {
    const ItemStack stack = GetSlot(session.account, msg.m_place);
    SendResult<SITEMMSG_DROPITEMRESULT>(session, msg.m_place, stack.tid, stack.count > 0);
    TakeFromSlot(session.account, msg.m_place.m_wSlot, stack.count);
}

void ItemService::OnMove(Session& session, const SITEMMSG_MOVEITEM& msg) {
    SITEMMSG_MOVEITEMRESULT result;
    result.m_from = msg.m_from;
    result.m_to = msg.m_to;
    if (GetSlot(session.account, msg.m_from).count > 0 && msg.m_to.m_btBag == 0 && msg.m_to.m_wSlot < kBagSize) {
        Bag& bag = BagOf(session.account);
        std::swap(bag[msg.m_from.m_wSlot], bag[msg.m_to.m_wSlot]);
        result.m_iResult = kResultSuccess;
    }
    session.Send(result);
}

}  // namespace devserver

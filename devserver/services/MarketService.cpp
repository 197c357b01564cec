#include "devserver/services/MarketService.h"

#include <algorithm>

namespace devserver {

using namespace X7::market;

std::span<const MarketService::Offer> MarketService::GetOffers() {
    static const Offer offers[] = {
        {101, {1, 1}, kPaidInMoney, 100, kHotMark},
        {102, {2001, 1}, kPaidInMoney, 300},
        {103, {2002, 1}, kPaidInMoney, 500, kHotMark | kNewMark},
        {104, {2003, 1}, kPaidInMoney, 800},
        {105, {2004, 1}, kPaidInMoney, 400},
        {106, {2005, 1}, kPaidInMoney, 200},
        {107, {2006, 1}, kPaidInMoney, 200},
        {201, {3001, 1}, kPaidInGameMoney, 600},
        {202, {3002, 1}, kPaidInGameMoney, 250, kHotMark},
        {203, {3003, 1}, kPaidInMoney, 1000},
        {204, {3005, 1}, kPaidInGameMoney, 50},
        {205, {5001, 1}, kPaidInMoney, 1500, kNewMark},
        {206, {3006, 1}, kPaidInMoney, 32500},
        {207, {3004, 1}, kPaidInMoney, 4800},
        {301, {4001, 1}, kPaidInGameMoney, 400},
        {302, {4002, 1}, kPaidInGameMoney, 400},
        {303, {4003, 1}, kPaidInGameMoney, 900},
        {304, {4004, 5}, kPaidInGameMoney, 500},
        {401,
         {3006, 1},
         kPaidInItems,
         0,
         0,
         {{4001, 3}, {4002, 3}, {4003, 3}, {4004, 5}},
         {{4001, 2}, {4002, 2}, {4003, 2}, {4004, 4}}},
        {402, {3004, 1}, kPaidInItems, 0, kNewMark, {{4001, 4}, {4002, 4}}, {{4001, 3}, {4002, 3}}},
        {403, {5001, 1}, kPaidInItems, 0, 0, {{4004, 8}}, {{4004, 6}}},
        {404, {2006, 1}, kPaidInItems, 0, 0, {{2005, 1}, {3005, 2}}, {{2005, 1}, {3005, 1}}},
    };
    return offers;
}

MarketService::MarketService(DevServer& server) : m_items(server.Get<ItemService>()) {
    constexpr Role kSellers = Role::Gamebase | Role::Region;
    server.OnEnter(kSellers, SendGoodsList);
    server.On<MARKETMSG_REQUEST_GOODS_LIST>(Role::Community,
                                            [](Session& session, const GDsMsg&) { SendGoodsList(session); });
    server.On<MARKETMSG_BUY>(kSellers, std::bind_front(&MarketService::OnBuy, this));
}

void MarketService::SendGoodsList(const Session& session) {
    MARKETMSG_GOODS_LIST list;
    for (const Offer& offer : GetOffers()) list.m_entries.push_back({offer.id, offer.marks});
    session.Send(list);
}

void MarketService::OnBuy(Session& session, const MARKETMSG_BUY& msg) {
    MARKETMSG_BUYRESULT answer;
    answer.m_eResult = Sell(session.account, msg.m_iGoodsID, msg.m_uCount);
    answer.m_iGoodsID = msg.m_iGoodsID;
    answer.m_iAmount = msg.m_uCount;
    // The new money goes first, since the client shows it on the answer.
    if (session.server.HasRole(Role::Gamebase)) Gamebase::SendPlayerData(session);
    session.Send(answer);
}

BuyResult MarketService::Sell(Account& account, int32_t goodsID, int32_t count) {
    const std::span<const Offer> offers = GetOffers();
    const auto offer = std::ranges::find(offers, goodsID, &Offer::id);
    if (offer == offers.end()) return BuyResult::NotOnSale;
    if (count < 1) return BuyResult::BadCount;
    const ItemStack delivery[] = {{offer->product.tid, offer->product.count * count}};
    if (!m_items.CanHold(account, delivery)) return BuyResult::BagFull;

    const bool isCombined = offer->payment == kPaidInItems;
    if (isCombined) {
        const auto& ingredients = account.m_iVIPTime > 0 ? offer->vipIngredients : offer->ingredients;
        if (!TakeIngredients(account, ingredients, count)) return BuyResult::NotEnoughIngredients;
    } else {
        int32_t& money = offer->payment == kPaidInMoney ? account.m_iMoney : account.m_iGameMoney;
        if (money < offer->price * count) return BuyResult::NotEnoughMoney;
        money -= offer->price * count;
    }
    m_items.Give(account, delivery);
    return isCombined ? BuyResult::Combined : BuyResult::Bought;
}

// All of them, or none.
bool MarketService::TakeIngredients(const Account& account, std::span<const ItemStack> ingredients, int32_t count) {
    const auto isOwned = [&](ItemStack need) { return m_items.Count(account, need.tid) >= need.count * count; };
    if (!std::ranges::all_of(ingredients, isOwned)) return false;
    for (const ItemStack need : ingredients) m_items.Take(account, need.tid, need.count * count);
    return true;
}

}  // namespace devserver

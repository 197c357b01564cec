// The market's server side, on the gamebase and in the regions: what is on sale, and at which price.
#pragma once

#include <span>
#include <vector>

#include "client/systems/market/MarketMessages.h"
#include "devserver/services/ItemService.h"

namespace devserver {

class MarketService : public Service {
public:
    // As in the client's table "goods", but for the marks, which the server decides.
    struct Offer {
        int32_t id = 0;
        ItemStack product;
        X7::market::Payment payment = X7::market::kPaidInMoney;
        int32_t price = 0;
        int32_t marks = 0;
        std::vector<ItemStack> ingredients = {};
        std::vector<ItemStack> vipIngredients = {};
    };

    explicit MarketService(DevServer& server);

    static std::span<const Offer> GetOffers();

private:
    static void SendGoodsList(const Session& session);
    void OnBuy(Session& session, const X7::market::MARKETMSG_BUY& msg);
    X7::market::BuyResult Sell(Account& account, int32_t goodsID, int32_t count);
    bool TakeIngredients(const Account& account, std::span<const ItemStack> ingredients, int32_t count);

    ItemService& m_items;
};

}  // namespace devserver

// The market's catalogue. It learns from the server what is on sale, feeds the market window with tabs and pages, and
// sends purchases: to the gamebase in the lobby, and to the region elsewhere.
#pragma once

#include "client/systems/SubSystem.h"
#include "client/systems/market/CtCategoryInfo.h"
#include "client/systems/market/CtGoodsInfo.h"
#include "client/systems/market/MarketMessages.h"

namespace X7 {
class CtMainPlayer;
class CtPlayer;
class CtUIMarket;
}  // namespace X7

namespace X7::market {

class MarketSystem : public SubSystem {
public:
    static constexpr int kSystemID = kMarketGroup;

    GUtString GetName() const override { return "MarketSystem"; }
    int GetID() const override { return kSystemID; }
};

class CtMarketSystem : public MarketSystem {
public:
    bool RegisterMsgFactories() override;

    // Loads the catalogue anew. A table that is missing is reported, and is no failure.
    bool InitMarketData();
    bool LoadGoods() { return m_goods.LoadAllGoods(); }
    bool LoadCategories() { return m_categories.LoadAllCategories(); }
    void SetMarketDialog(CtUIMarket* dialog);
    CtUIMarket* GetMarketDialog() const;

    void Buy(int32_t goodsID, uint8_t count);
    void RequestGoodsList();

    // These call back into the dialog, and do nothing without one. Pages count from 1.
    void OnGoodsListInitOK();
    void OnSelectCategory(int32_t mainTab, int32_t subTab, int32_t page);
    void ShowGoodsPage(int32_t categoryID, int32_t page);
    void NotifyBuyResult(BuyResult result, int32_t goodsID, int32_t amount);

    const CtGoodsInfo* GetGoodsInfo(int32_t goodsID) const { return m_goods.FindGoods(goodsID); }
    CtMainPlayer* GetMainPlayer() const;
    // In the lobby it is the player himself, whatever the ID.
    CtPlayer* GetPlayer(int32_t playerID) const;
    int32_t GetClientID() const;

private:
    void SelectTabs(int32_t mainTab, int32_t subTab, const char* errorTitle);
    void OnRecvGoodsList(const MARKETMSG_GOODS_LIST& msg);
    void OnRecvBuyResult(const MARKETMSG_BUYRESULT& msg);

    GUtWeak<CtUIMarket> m_pDialog;
    CtCategoryInfoManager m_categories;
    CtGoodsInfoManager m_goods{m_categories};
};

}  // namespace X7::market

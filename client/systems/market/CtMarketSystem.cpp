#include "client/systems/market/CtMarketSystem.h"

#include "client/app/CtClient.h"
#include "client/app/CtStage.h"
#include "client/dialogs/CtUIMarket.h"
#include "client/model/PlayerSystem.h"
#include "zumi/Utility/GUtLog.h"

namespace X7::market {

bool CtMarketSystem::RegisterMsgFactories() {
    GDS_MSG_RECEIVE(MARKETMSG_GOODS_LIST, OnRecvGoodsList);
    GDS_MSG_RECEIVE(MARKETMSG_BUYRESULT, OnRecvBuyResult);
    return true;
}

bool CtMarketSystem::InitMarketData() {
    if (!Initialize()) return false;
    LoadGoods();
    LoadCategories();
    return true;
}

void CtMarketSystem::SetMarketDialog(CtUIMarket* dialog) {
    m_pDialog = dialog;
}

CtUIMarket* CtMarketSystem::GetMarketDialog() const {
    return m_pDialog;
}

void CtMarketSystem::Buy(int32_t goodsID, uint8_t count) {
    MARKETMSG_BUY msg;
    msg.m_iGoodsID = goodsID;
    msg.m_uCount = count;
    SendToGamebaseOrRegion(*this, msg);
}

void CtMarketSystem::RequestGoodsList() {
    MARKETMSG_REQUEST_GOODS_LIST msg;
    SendToCommunity(*this, msg);
}

void CtMarketSystem::SelectTabs(int32_t mainTab, int32_t subTab, const char* errorTitle) {
    if (!m_pDialog || m_pDialog->SelectCategory(mainTab, subTab, m_categories.GetCategoryMap())) return;
    debug_out.DisplayMsg(kShowBox, GUtLogType::Error, errorTitle, "Init Categories failed");
}

void CtMarketSystem::OnGoodsListInitOK() {
    SelectTabs(0, 0, "CtMarketSystem::OnGoodsListInitOK Error");
}

void CtMarketSystem::OnSelectCategory(int32_t mainTab, int32_t subTab, int32_t page) {
    subTab = std::max(subTab, 0);
    SelectTabs(mainTab, subTab, "CtMarketSystem::OnSelectCategory Error");
    if (!m_pDialog) return;
    const int32_t subCategory = m_pDialog->GetSubCategoryShelf(subTab);
    ShowGoodsPage(subCategory < 0 ? m_pDialog->GetMainCategoryShelf(mainTab) : subCategory, page);
}

void CtMarketSystem::ShowGoodsPage(int32_t categoryID, int32_t page) {
    page = std::max(page, 1);
    int32_t pageCount = 0;
    const GoodsList goods = m_goods.GetLocalShelfGoodsList(categoryID, page, pageCount);
    if (m_pDialog) m_pDialog->SetGoodsPage(categoryID, page, pageCount, goods);
}

void CtMarketSystem::NotifyBuyResult(BuyResult result, int32_t goodsID, int32_t amount) {
    if (m_pDialog) m_pDialog->OnRecvBuyResult(result, goodsID, amount);
}

CtMainPlayer* CtMarketSystem::GetMainPlayer() const {
    return gClient ? gClient->GetMainPlayer() : nullptr;
}

CtPlayer* CtMarketSystem::GetPlayer(int32_t playerID) const {
    const CtStage* stage = GetStage();
    if (!stage) return nullptr;
    if (stage->GetKind() == STAGE_LOBBY) return &CtPlayerCenter::GetLobbyPlayer();
    const auto* players = stage->FindSystem<PlayerSystem>();
    return players ? players->GetPlayer(playerID) : nullptr;
}

int32_t CtMarketSystem::GetClientID() const {
    const CtStage* stage = GetStage();
    if (!stage) return 0;
    return stage->GetKind() == STAGE_LOBBY ? CtPlayerCenter::GetLobbyPlayer().GetPlayerID() : stage->GetClientID();
}

void CtMarketSystem::OnRecvGoodsList(const MARKETMSG_GOODS_LIST& msg) {
    for (const auto& [id, goods] : m_goods.GetAllGoods()) goods->SetListed(false);
    for (const auto& [id, listParam] : msg.m_entries) {
        if (GoodsInfo* goods = m_goods.FindGoods(id)) {
            goods->SetListed(true);
            goods->SetListParam(listParam);
        } else {
            debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "CtMarketSystem::OnRecvGoodsList Error !",
                                 "the goods<%d> did not existed", id);
        }
    }
    OnGoodsListInitOK();
}

void CtMarketSystem::OnRecvBuyResult(const MARKETMSG_BUYRESULT& msg) {
    NotifyBuyResult(msg.m_eResult, msg.m_iGoodsID, msg.m_iAmount);
}

}  // namespace X7::market

#include "client/systems/market/CtGoodsInfo.h"

#include <algorithm>

#include <boost/lexical_cast/try_lexical_convert.hpp>

#include "client/systems/market/CtCategoryInfo.h"
#include "platform/Gbk.h"
#include "zumi/Utility/GUtAssert.h"
#include "zumi/Utility/GUtLog.h"

namespace X7::market {

bool CtGoodsInfo::SetShelves(std::string_view text) {
    m_shelves.clear();
    const std::vector<std::string_view> pieces = platform::gbk::Split(text, ";");
    for (const std::string_view& piece : pieces) {
        const std::string digits(piece);
        int32_t categoryID = 0;
        if (!boost::conversion::try_lexical_convert(digits, categoryID)) {
            debug_out.Error("CtGoodsInfo::SetShelves() Error!", "lexical_cast string<%s> to int failed",
                            digits.c_str());
            return &piece == &pieces.back();
        }
        if (categoryID > 0) m_shelves.push_back(categoryID);
    }
    return true;
}

bool CtGoodsInfo::IsOnShelf(int32_t categoryID) const {
    return std::ranges::find(m_shelves, categoryID) != m_shelves.end();
}

bool CtGoodsInfoManager::LoadAllGoods() {
    Clear();
    GoodsTextLoader texts;
    GoodsLoader rows;
    if (!LoadTableOrTell(texts, "goods_text", "CtGoodsInfoManager::LoadAllGoods Error")) return false;
    if (!LoadTableOrTell(rows, "goods", "GoodsInfoManager::LoadAllGoods Error")) return false;

    for (const GoodsEntry* row : rows) {
        auto goods = std::make_unique<CtGoodsInfo>(*row);
        if (const GoodsTextEntry* text = texts.FindEntry(row->EntryID()); GUtCheck(text, "pEntry")) {
            goods->SetTitle(text->m_strTitle);
            goods->SetImageTip(text->m_strImageTip);
            goods->SetSellInfo(text->m_strSellInfo);
            goods->SetIconName(text->m_strIconName);
            goods->SetShelves(text->m_strShelves);
        }
        m_goods[row->EntryID()] = std::move(goods);
    }
    return true;
}

void CtGoodsInfoManager::Dump() const {
    debug_out.DisplayMsg(kNoBox, "", "**************All Goods Info:");
    for (const auto& [id, entry] : m_goods) {
        const auto& goods = static_cast<const CtGoodsInfo&>(*entry);
        const int32_t price = goods.GetPrice().empty() ? 0 : goods.GetPrice().front().second;
        debug_out.DisplayMsg(kNoBox, "", "id:%d, title:%s, type:%d, destgoods:%s, normalPrice:%d, desc:%s", id,
                             goods.GetTitle().c_str(), goods.GetType(), goods.GetItemsText().c_str(), price,
                             goods.GetImageTip().c_str());
    }
    debug_out.DisplayMsg(kNoBox, "", "**************Goods Info End");
}

GoodsList CtGoodsInfoManager::GetLocalShelfGoodsList(int32_t categoryID, int32_t page, int32_t& pageCount) const {
    if (!m_categories.GetCategory(categoryID)) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "CtGoodsInfoManager::GetLocalShelfGoodsList Error",
                             "Get CategoryInfo<%d> failed", categoryID);
        return {};
    }
    GoodsList shelf;
    for (const auto& [id, entry] : m_goods) {
        const auto* goods = static_cast<const CtGoodsInfo*>(entry.get());
        if (goods->GetListed() && goods->IsOnShelf(categoryID)) shelf.push_back(goods);
    }
    std::ranges::sort(shelf, std::greater(),
                      [](auto* goods) { return std::pair(goods->GetListParam(), goods->GetID()); });

    const auto count = static_cast<int32_t>(shelf.size());
    pageCount = (count + kGoodsPerPage - 1) / kGoodsPerPage;
    if (page < 1 || page > pageCount) return {};
    return {shelf.begin() + (page - 1) * kGoodsPerPage, shelf.begin() + std::min(page * kGoodsPerPage, count)};
}

}  // namespace X7::market

#include "client/model/GoodsInfo.h"

#include "platform/Gbk.h"
#include "zumi/Utility/GUtLog.h"

namespace X7::market {

void GoodsEntry::ReadColumns(ColumnReader& row) {
    row.Read(m_iType, m_strItems, m_iListParam, m_iMoneyType, m_strPrice, m_strSalePrice, m_iAttribute);
    m_bListed = row.Next().ToInt() != 0;
}

GoodsInfo::GoodsInfo(const GoodsEntry& row)
    : m_iID(row.EntryID()),
      m_iType(row.m_iType),
      m_iMoneyType(row.m_iMoneyType),
      m_iAttribute(row.m_iAttribute),
      m_iListParam(row.m_iListParam),
      m_bListed(row.m_bListed) {
    SetItems(row.m_strItems);
    SetPrice(row.m_strPrice);
    SetSalePrice(row.m_strSalePrice);
}

void GoodsInfo::RecordList::Assign(const GUtString& newText) {
    text = newText;
    records.clear();
    for (const std::string_view piece : platform::gbk::Split(text, ";")) {
        const size_t colon = piece.find(':');
        const int32_t first = GUtString(piece.substr(0, colon)).ToInt();
        const int32_t second = colon == std::string_view::npos ? 1 : GUtString(piece.substr(colon + 1)).ToInt();
        if (first != 0) records.push_back({first, second});
    }
}

bool GoodsInfoManager::LoadAllGoods() {
    Clear();
    GoodsLoader rows;
    if (!LoadTableOrTell(rows, "goods", "GoodsInfoManager::LoadAllGoods Error")) return false;
    for (const GoodsEntry* row : rows) m_goods[row->EntryID()] = std::make_unique<GoodsInfo>(*row);
    return true;
}

void GoodsInfoManager::Dump() const {
    for (const auto& [id, goods] : m_goods) {
        debug_out.DisplayMsg(kNoBox, "GoodsInfoManager::Dump", "ID:%d, Type:%d, Items:%s, Price:%s, SalePrice:%s", id,
                             goods->GetType(), goods->GetItemsText().c_str(), goods->GetPriceText().c_str(),
                             goods->GetSalePriceText().c_str());
    }
}

GoodsInfo* GoodsInfoManager::FindGoods(int32_t id) const {
    const auto found = m_goods.find(id);
    return found == m_goods.end() ? nullptr : found->second.get();
}

}  // namespace X7::market

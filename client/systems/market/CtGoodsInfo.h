// The goods as the market shows them: with their texts from the table "goods_text", and on the shelves of categories.
#pragma once

#include "client/model/GoodsInfo.h"

namespace X7::market {

class CtCategoryInfoManager;

struct GoodsTextEntry : TableRow {
    static constexpr int kColumnCount = 6;

    void ReadColumns(ColumnReader& row) override {
        row.Read(m_strTitle, m_strImageTip, m_strSellInfo, m_strIconName, m_strShelves);
    }

    GUtString m_strTitle;
    GUtString m_strImageTip;
    GUtString m_strSellInfo;
    GUtString m_strIconName;
    GUtString m_strShelves;
};

using GoodsTextLoader = Table<GoodsTextEntry>;

class CtGoodsInfo : public GoodsInfo {
public:
    using GoodsInfo::GoodsInfo;

    const GUtString& GetTitle() const { return m_strTitle; }
    void SetTitle(const GUtString& title) { m_strTitle = title; }
    // Its description.
    const GUtString& GetImageTip() const { return m_strImageTip; }
    void SetImageTip(const GUtString& tip) { m_strImageTip = tip; }
    const GUtString& GetIconName() const { return m_strIconName; }
    void SetIconName(const GUtString& fileName) { m_strIconName = fileName; }
    // What stands beside its picture.
    const GUtString& GetSellInfo() const { return m_strSellInfo; }
    void SetSellInfo(const GUtString& text) { m_strSellInfo = text; }

    const std::vector<int32_t>& GetShelves() const { return m_shelves; }
    // Category IDs, as in "3;7". A piece that is no number is reported and ends the list; false unless it is the last.
    bool SetShelves(std::string_view text);
    bool IsOnShelf(int32_t categoryID) const;

private:
    GUtString m_strTitle;
    GUtString m_strImageTip;
    GUtString m_strIconName;
    std::vector<int32_t> m_shelves;
    GUtString m_strSellInfo;
};

// They last until the catalogue is loaded again.
using GoodsList = std::vector<const CtGoodsInfo*>;

class CtGoodsInfoManager : public GoodsInfoManager {
public:
    static constexpr int32_t kGoodsPerPage = 6;

    explicit CtGoodsInfoManager(const CtCategoryInfoManager& categories) : m_categories(categories) {}

    bool LoadAllGoods() override;
    void Dump() const override;

    CtGoodsInfo* FindGoods(int32_t id) const { return static_cast<CtGoodsInfo*>(GoodsInfoManager::FindGoods(id)); }
    // One page, counted from 1, of a category's listed goods: the most marked first, and then the highest ID. An
    // unknown category is reported and leaves the page count alone.
    GoodsList GetLocalShelfGoodsList(int32_t categoryID, int32_t page, int32_t& pageCount) const;

private:
    const CtCategoryInfoManager& m_categories;
};

}  // namespace X7::market

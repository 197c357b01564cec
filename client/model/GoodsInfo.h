// What the market sells, from the table "goods".
#pragma once

#include <map>
#include <memory>

#include "client/model/tables/Table.h"

namespace X7::market {

struct GoodsEntry : TableRow {
    static constexpr int kColumnCount = 9;

    void ReadColumns(ColumnReader& row) override;

    int32_t m_iType = 0;
    GUtString m_strItems;
    int32_t m_iListParam = 0;
    int32_t m_iMoneyType = 0;
    GUtString m_strPrice;
    GUtString m_strSalePrice;
    int32_t m_iAttribute = 0;
    bool m_bListed = false;
};

// A missing row is reported and reads as empty.
class GoodsLoader : public Table<GoodsEntry> {
public:
    int32_t GetType(int32_t id) const { return Require(id).m_iType; }
    GUtString GetItems(int32_t id) const { return Require(id).m_strItems; }
    int32_t GetListParam(int32_t id) const { return Require(id).m_iListParam; }
    int32_t GetMoneyType(int32_t id) const { return Require(id).m_iMoneyType; }
    GUtString GetPrice(int32_t id) const { return Require(id).m_strPrice; }
    GUtString GetSalePrice(int32_t id) const { return Require(id).m_strSalePrice; }
    int32_t GetAttribute(int32_t id) const { return Require(id).m_iAttribute; }
    bool GetListed(int32_t id) const { return Require(id).m_bListed; }
};

class GoodsInfo {
public:
    // From a text such as "1001:2;1002". A missing second number is 1, and a record whose first is 0 is dropped.
    using Records = std::vector<IntPair>;

    explicit GoodsInfo(int32_t id = 0) : m_iID(id) {}
    explicit GoodsInfo(const GoodsEntry& row);
    virtual ~GoodsInfo() = default;

    int32_t GetID() const { return m_iID; }
    void SetID(int32_t id) { m_iID = id; }
    int32_t GetType() const { return m_iType; }
    void SetType(int32_t type) { m_iType = type; }
    // 0 is money; any other is game money.
    int32_t GetMoneyType() const { return m_iMoneyType; }
    void SetMoneyType(int32_t type) { m_iMoneyType = type; }
    int32_t GetAttribute() const { return m_iAttribute; }
    void SetAttribute(int32_t attribute) { m_iAttribute = attribute; }
    int32_t GetListParam() const { return m_iListParam; }
    void SetListParam(int32_t parameter) { m_iListParam = parameter; }
    bool GetListed() const { return m_bListed; }
    void SetListed(bool listed) { m_bListed = listed; }

    // Item templates with their counts.
    const Records& GetItems() const { return m_items.records; }
    GUtString GetItemsText() const { return m_items.text; }
    void SetItems(const GUtString& text) { m_items.Assign(text); }
    const Records& GetPrice() const { return m_price.records; }
    GUtString GetPriceText() const { return m_price.text; }
    void SetPrice(const GUtString& text) { m_price.Assign(text); }
    const Records& GetSalePrice() const { return m_salePrice.records; }
    GUtString GetSalePriceText() const { return m_salePrice.text; }
    void SetSalePrice(const GUtString& text) { m_salePrice.Assign(text); }

private:
    struct RecordList {
        GUtString text;
        Records records;

        void Assign(const GUtString& newText);
    };

    int32_t m_iID;
    int32_t m_iType = 0;
    int32_t m_iMoneyType = 0;
    int32_t m_iAttribute = 0;
    int32_t m_iListParam = 0;
    bool m_bListed = false;
    RecordList m_items;
    RecordList m_price;
    RecordList m_salePrice;
};

class GoodsInfoManager {
public:
    using GoodsMap = std::map<int32_t, std::unique_ptr<GoodsInfo>>;

    virtual ~GoodsInfoManager() = default;

    virtual void Clear() { m_goods.clear(); }
    // Replaces the whole catalogue.
    virtual bool LoadAllGoods();
    // Writes a line for each to the main log.
    virtual void Dump() const;

    GoodsInfo* FindGoods(int32_t id) const;
    const GoodsMap& GetAllGoods() const { return m_goods; }

protected:
    GoodsMap m_goods;
};

}  // namespace X7::market

// What each item template is, from the tables "items" and "item_text".
#pragma once

#include <array>
#include <map>
#include <memory>

#include "client/model/tables/Table.h"

namespace X7::item {

struct ItemBaseInfo {
    static constexpr int kColumnCount = 29;
    enum Kind { kUsableKind = 1, kAwardKind = 3, kWebPageKind = 4 };
    enum RequiredGender { kGender1Only = 1, kGender0Only = 2 };

    uint32_t m_uTemplateID = 0;
    // The bag that the item goes to.
    uint8_t m_uBag = 0;
    bool m_bMailable = false;
    uint8_t m_uKind = 0;
    uint8_t m_uRequiredLevel = 0;
    uint8_t m_uRequiredJob = 0;
    uint8_t m_uRequiredGender = 0;
    // The applications in which it can be used.
    std::vector<int32_t> m_apps;
    // What the gold exchange pays for it.
    int32_t m_iGold = 0;
    GUtString m_strText0;
    // Every number by its column, cut to that column's width.
    std::array<int32_t, kColumnCount> m_values{};
};

struct ItemTexts {
    GUtString m_strName;
    GUtString m_strDescription;
    GUtString m_strIcon;
    GUtString m_strText4;
    // Shown after a use, or as the refusal when its kind cannot be used.
    GUtString m_strUseNotice;
    GUtString m_strAwardWay;
    GUtString m_strAwardDescription;
};

struct ItemDetailInfo : ItemBaseInfo, ItemTexts {};

struct ItemInfoEntry : TableRow, ItemBaseInfo {
    void ReadColumns(ColumnReader& row) override;

    GUtString m_strApps;
};

struct ItemTextInfoEntry : TableRow, ItemTexts {
    static constexpr int kColumnCount = 8;

    void ReadColumns(ColumnReader& row) override;
};

using ItemInfoLoader = Table<ItemInfoEntry>;
using ItemTextInfoLoader = Table<ItemTextInfoEntry>;

class ItemInfoManager {
public:
    virtual ~ItemInfoManager() = default;

    // Replaces every record. It leaves none when either table is missing.
    bool LoadItemContext();
    // Null for an unknown template.
    const ItemDetailInfo* GetItemInfo(uint32_t templateID) const;
    // Of two records of a template the first stays.
    void InsertItemInfo(ItemDetailInfo info);
    const std::map<uint32_t, ItemDetailInfo>& GetItemInfos() const { return m_ItemInfoMap; }

    // The numbers above 0 of a list, and a last 0. False when a piece before the last is no number.
    static bool _GetVectorByFlag(std::string_view text, std::string_view separator, std::vector<int32_t>& numbers);

private:
    std::map<uint32_t, ItemDetailInfo> m_ItemInfoMap;
};

}  // namespace X7::item

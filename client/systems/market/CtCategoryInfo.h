// The market's tree of categories, from the table "categories". Each is a tab of the market window and a shelf of
// goods.
#pragma once

#include <map>

#include "client/model/tables/Table.h"

namespace X7::market {

struct CtCategoryEntry : TableRow {
    static constexpr int kColumnCount = 4;

    void ReadColumns(ColumnReader& row) override { row.Read(m_strTitle, m_iParentID, m_iPosition); }

    GUtString m_strTitle;
    int32_t m_iParentID = 0;
    int32_t m_iPosition = 0;
};

using CtCategoryLoader = Table<CtCategoryEntry>;

class CtCategoryInfo {
public:
    int32_t GetID() const { return m_iID; }
    void SetID(int32_t id) { m_iID = id; }
    const GUtString& GetTitle() const { return m_strTitle; }
    void SetTitle(const GUtString& title) { m_strTitle = title; }
    int32_t GetParentID() const { return m_iParentID; }
    void SetParentID(int32_t id) { m_iParentID = id; }
    // The index of its tab.
    int32_t GetPosition() const { return m_iPosition; }
    void SetPosition(int32_t position) { m_iPosition = position; }

    bool IsMain() const { return m_iParentID < 1; }

private:
    int32_t m_iID = 0;
    GUtString m_strTitle;
    int32_t m_iParentID = -1;
    int32_t m_iPosition = -1;
};

using CategoryMap = std::map<int32_t, CtCategoryInfo>;

class CtCategoryInfoManager {
public:
    // Replaces them all.
    bool LoadAllCategories();
    void Clear() { m_categories.clear(); }
    // Writes a line for each to the main log.
    void Dump() const;

    const CtCategoryInfo* GetCategory(int32_t id) const;
    const CategoryMap& GetCategoryMap() const { return m_categories; }

private:
    CategoryMap m_categories;
};

}  // namespace X7::market

#include "client/systems/market/CtCategoryInfo.h"

#include "zumi/Utility/GUtLog.h"

namespace X7::market {

bool CtCategoryInfoManager::LoadAllCategories() {
    Clear();
    CtCategoryLoader rows;
    if (!LoadTableOrTell(rows, "categories", "CtCategoryInfoManager::LoadAllCategories Error!")) return false;
    for (const CtCategoryEntry* row : rows) {
        CtCategoryInfo& category = m_categories[row->EntryID()];
        category.SetID(row->EntryID());
        category.SetParentID(row->m_iParentID);
        category.SetTitle(row->m_strTitle);
        category.SetPosition(row->m_iPosition);
    }
    return true;
}

void CtCategoryInfoManager::Dump() const {
    debug_out.DisplayMsg(kNoBox, "", "**************All Categories Info:");
    for (const auto& [id, category] : m_categories) {
        debug_out.DisplayMsg(kNoBox, "", "ID:%d, Title:%s, ParentID:%d, Position:%d", id, category.GetTitle().c_str(),
                             category.GetParentID(), category.GetPosition());
    }
    debug_out.DisplayMsg(kNoBox, "", "**************Categories Info End");
}

const CtCategoryInfo* CtCategoryInfoManager::GetCategory(int32_t id) const {
    const auto found = m_categories.find(id);
    return found == m_categories.end() ? nullptr : &found->second;
}

}  // namespace X7::market

#include "client/model/ItemInfo.h"

#include <optional>

#include <boost/lexical_cast/try_lexical_convert.hpp>

#include "platform/Gbk.h"
#include "zumi/Utility/GUtLog.h"

namespace X7::item {

namespace {

enum Column { kBag = 5, kMailable = 8, kKind = 13, kLevel = 20, kJob = 21, kGender = 22, kGold = 26 };

// The bits of columns 1 to 24. A single bit is a flag, set by any number but 0.
constexpr int kColumnBits[] = {16, 32, 8, 8, 8, 32, 32, 1, 1, 32, 32, 32, 8, 32, 1, 8, 32, 8, 32, 8, 8, 8, 8, 8};

int32_t CutToWidth(int32_t number, int bits) {
    return bits == 1 ? number != 0 : static_cast<int32_t>(number & ((int64_t{1} << bits) - 1));
}

std::optional<int32_t> WholeNumber(std::string_view piece) {
    const std::string text(piece);
    if (int32_t number = 0; boost::conversion::try_lexical_convert(text, number)) return number;
    debug_out.Error("ClReward::_GetVectorByFlag() Error!", "lexical_cast string<%s> to int failed", text.c_str());
    return std::nullopt;
}

}  // namespace

void ItemInfoEntry::ReadColumns(ColumnReader& row) {
    int column = 0;
    for (const int bits : kColumnBits) m_values[++column] = CutToWidth(row.Next().ToInt(), bits);
    row.Read(m_strApps, m_values[kGold], kUnusedColumn, m_strText0);

    m_uTemplateID = EntryID();
    m_uBag = m_values[kBag];
    m_bMailable = m_values[kMailable];
    m_uKind = m_values[kKind];
    m_uRequiredLevel = m_values[kLevel];
    m_uRequiredJob = m_values[kJob];
    m_uRequiredGender = m_values[kGender];
    m_iGold = m_values[kGold];
}

void ItemTextInfoEntry::ReadColumns(ColumnReader& row) {
    row.Read(m_strName, m_strDescription, m_strIcon, m_strText4, m_strUseNotice, m_strAwardWay, m_strAwardDescription);
}

bool ItemInfoManager::LoadItemContext() {
    constexpr const char* kTitle = "ItemInfoManager::LoadItemContext Error";
    m_ItemInfoMap.clear();
    ItemInfoLoader items;
    ItemTextInfoLoader texts;
    if (!LoadTableOrTell(items, "items", kTitle) || !LoadTableOrTell(texts, "item_text", kTitle)) return false;

    for (const ItemInfoEntry* item : items) {
        const ItemTexts* text = texts.GetEntry(item->EntryID());
        ItemDetailInfo info{*item, GUtCheck(text, "pEntry") ? *text : ItemTexts()};
        if (!_GetVectorByFlag(item->m_strApps, ";", info.m_apps)) {
            debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "ItemInfoManager::LoadItemContext() Error",
                                 "_GetVectorByFlag(%s) failed", item->m_strApps.c_str());
        }
        InsertItemInfo(std::move(info));
    }
    return true;
}

const ItemDetailInfo* ItemInfoManager::GetItemInfo(uint32_t templateID) const {
    const auto found = m_ItemInfoMap.find(templateID);
    return found == m_ItemInfoMap.end() ? nullptr : &found->second;
}

void ItemInfoManager::InsertItemInfo(ItemDetailInfo info) {
    const uint32_t templateID = info.m_uTemplateID;
    if (m_ItemInfoMap.try_emplace(templateID, std::move(info)).second) return;
    debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "ItemInfoManager::InsertItemInfo Error !",
                         "TID<%u>, already exist in m_ItemInfoMap. Keep the first one.", templateID);
}

bool ItemInfoManager::_GetVectorByFlag(std::string_view text, std::string_view separator,
                                       std::vector<int32_t>& numbers) {
    numbers.clear();
    const std::vector<std::string_view> pieces = platform::gbk::Split(text, separator);
    for (const std::string_view& piece : pieces) {
        const bool isLast = &piece == &pieces.back();
        const std::optional<int32_t> number = WholeNumber(piece);
        if (!number) return isLast;
        if (*number > 0 || (*number == 0 && isLast)) numbers.push_back(*number);
    }
    return true;
}

}  // namespace X7::item

// The client's one store of item templates. The item system of each stage fills it anew, so keep template IDs, not
// records.
#pragma once

#include "client/model/ItemInfo.h"

namespace X7::item {

using CtItemInfoLoader = ItemTextInfoLoader;
using CtItemInfoEntry = ItemTextInfoEntry;

class CtItemInfoManager {
public:
    static ItemInfoManager& Instance() {
        static ItemInfoManager manager;
        return manager;
    }
};

// Null for an unknown template.
inline const ItemDetailInfo* FindItemInfo(uint32_t tid) {
    return CtItemInfoManager::Instance().GetItemInfo(tid);
}

}  // namespace X7::item

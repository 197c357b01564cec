// The messages of the market, and the numbers that both of its ends agree on.
#pragma once

#include <vector>

#include "client/systems/GameMsg.h"
#include "zumi/Utility/GUtAssert.h"

namespace X7::market {

inline constexpr int kMarketGroup = 7;

// The bits of a goods' list parameter.
enum GoodsMark : int32_t { kHotMark = 1, kNewMark = 2 };

// A goods' money type. The price of a combined goods is a list of ingredients.
enum Payment : int32_t { kPaidInMoney, kPaidInGameMoney, kPaidInItems };

enum class BuyResult : uint8_t {
    Bought,
    Combined,
    Failed,
    BagFull,
    NotEnoughMoney,
    NotEnoughIngredients,
    NotOnSale,
    BadCount,
    LevelTooLow,
    VIPOnly,
    SoldOut,
    LimitReached,
    InGame,
};

struct MARKETMSG_REQUEST_GOODS_LIST : GameMsg<MARKETMSG_REQUEST_GOODS_LIST, kMarketGroup, 2> {
    bool Fields(GDsArchive&) { return true; }
};

// Everything that is on sale.
struct MARKETMSG_GOODS_LIST : GameMsg<MARKETMSG_GOODS_LIST, kMarketGroup, 3> {
    struct Entry {
        int32_t m_iGoodsID = 0;
        int32_t m_iListParam = 0;
    };

    std::vector<Entry> m_entries;

    bool Fields(GDsArchive& a) {
        auto count = static_cast<int32_t>(m_entries.size());
        if (!a.Int(count, 32)) return false;
        if (!GUtCheck(count >= 0, "iSize>=0")) count = 0;
        return a.Items(m_entries, count,
                       [&a](Entry& e) { return a.Int(e.m_iGoodsID, 32) && a.Int(e.m_iListParam, 8); });
    }
};

struct MARKETMSG_BUY : GameMsg<MARKETMSG_BUY, kMarketGroup, 4> {
    int32_t m_iGoodsID = 0;
    uint8_t m_uCount = 0;

    bool Fields(GDsArchive& a) { return a.Int(m_iGoodsID, 32) && a.Int(m_uCount, 8); }
};

struct MARKETMSG_BUYRESULT : GameMsg<MARKETMSG_BUYRESULT, kMarketGroup, 5> {
    BuyResult m_eResult = BuyResult::Bought;
    int32_t m_iGoodsID = 0;
    int32_t m_iAmount = 0;

    bool Fields(GDsArchive& a) { return a.Int(m_eResult, 8) && a.Int(m_iGoodsID, 32) && a.Int(m_iAmount, 32); }
};

}  // namespace X7::market

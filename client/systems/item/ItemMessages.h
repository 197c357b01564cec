// The messages of the item system. None carries type information, and a result of 0 is success.
#pragma once

#include <vector>

#include "client/model/ItemData.h"
#include "client/systems/GameMsg.h"
#include "zumi/Utility/GUtAssert.h"

namespace X7::item {

inline constexpr int kItemGroup = 1;
// The most bags that a size list may be written with. A reader takes any number.
inline constexpr size_t PACKAGETYPE_COUNT = 1;
inline constexpr uint16_t kNoSlot = 0xFFFF;

enum ItemResult : int8_t {
    kResultUnset = -1,
    kResultSuccess = 0,
    kResultFailed = 1,
    kResultConditionNotMet = 3,
    kResultWrongApplication = 4,
};

template <class Derived, int Index, class Base = GDsMsg>
using ItemMsg = GameMsg<Derived, kItemGroup, Index, GDsEncoding::Raw, Base>;

// A signed byte travels as its eight bits.
inline bool SignedByte(GDsArchive& a, int8_t& value) {
    auto bits = static_cast<uint8_t>(value);
    const bool ok = a.Int(bits, 8);
    value = static_cast<int8_t>(bits);
    return ok;
}

inline bool WordList(GDsArchive& a, std::vector<uint16_t>& words) {
    return a.List(words, 8, [&a](uint16_t& word) { return a.Int(word, 16); });
}

struct SlotAddress {
    uint8_t m_btBag = 0;
    uint16_t m_wSlot = kNoSlot;

    bool Fields(GDsArchive& a) { return a.Int(m_btBag, 8) && a.Int(m_wSlot, 16); }
    bool operator==(const SlotAddress&) const = default;
};

struct SlotMsg : GDsMsg {
    SlotAddress m_place;

    bool Fields(GDsArchive& a) { return a.Record(m_place); }
};

struct SlotResultMsg : GDsMsg {
    int8_t m_iResult = kResultUnset;
    SlotAddress m_place;
    uint32_t m_uTID = 0;

    bool Fields(GDsArchive& a) { return SignedByte(a, m_iResult) && a.Record(m_place) && a.Int(m_uTID, 32); }
};

struct SITEMMSG_PACKAGESIZELIST : ItemMsg<SITEMMSG_PACKAGESIZELIST, 1> {
    std::vector<uint16_t> m_sizes;

    bool Fields(GDsArchive& a) {
        GUtCheck(a.IsReading() || m_sizes.size() <= PACKAGETYPE_COUNT, "iCount <= PACKAGETYPE_COUNT");
        return WordList(a, m_sizes);
    }
};

struct SITEMMSG_ITEMLIST : ItemMsg<SITEMMSG_ITEMLIST, 2> {
    int8_t m_iServerByte = -1;
    // The first one replaces the content of the bags, and the others add to it.
    uint16_t m_wPartIndex = 0;
    uint16_t m_wServerWord = 0;
    std::vector<ItemData> m_items;

    bool Fields(GDsArchive& a) {
        return SignedByte(a, m_iServerByte) && a.Int(m_wPartIndex, 16) && a.Int(m_wServerWord, 16) &&
               a.List(m_items, 8);
    }
};

struct SITEMMSG_SORTREDLIST : ItemMsg<SITEMMSG_SORTREDLIST, 3> {
    uint8_t m_btBag = 0;
    std::vector<uint16_t> m_slots;

    bool Fields(GDsArchive& a) { return a.Int(m_btBag, 8) && WordList(a, m_slots); }
};

struct SITEMMSG_USEITEM : ItemMsg<SITEMMSG_USEITEM, 4, SlotMsg> {};
struct SITEMMSG_USEITEMRESULT : ItemMsg<SITEMMSG_USEITEMRESULT, 5, SlotResultMsg> {};

struct SITEMMSG_AWARDREQUEST : ItemMsg<SITEMMSG_AWARDREQUEST, 6> {
    SlotAddress m_place{0, 0};
    GUtString m_strLeaveWord;

    bool Fields(GDsArchive& a) { return a.Record(m_place) && a.String(m_strLeaveWord); }
};

struct SITEMMSG_AWARDRESULT : ItemMsg<SITEMMSG_AWARDRESULT, 7, SlotResultMsg> {
    SITEMMSG_AWARDRESULT() { m_place.m_wSlot = 0; }
};

struct SITEMMSG_DROPITEM : ItemMsg<SITEMMSG_DROPITEM, 8, SlotMsg> {};

struct SITEMMSG_DROPITEMRESULT : ItemMsg<SITEMMSG_DROPITEMRESULT, 9, SlotResultMsg> {
    uint8_t m_btServerByte = 0xFF;

    bool Fields(GDsArchive& a) { return SlotResultMsg::Fields(a) && a.Int(m_btServerByte, 8); }
};

struct SITEMMSG_PACKSLOTUPDATE : ItemMsg<SITEMMSG_PACKSLOTUPDATE, 10> {
    ItemData m_ItemData;

    bool Fields(GDsArchive& a) { return a.Record(m_ItemData); }
};

struct SITEMMSG_PACKSLOTREMOVE : ItemMsg<SITEMMSG_PACKSLOTREMOVE, 11, SlotMsg> {};

struct SITEMMSG_ITEM_NOTICE : ItemMsg<SITEMMSG_ITEM_NOTICE, 12> {
    enum Notice : uint8_t { kGot, kLost, kOther, kUnset = 0xFF };

    uint8_t m_btNotice = kUnset;
    uint32_t m_uTID = 0;
    int32_t m_iCount = -1;

    bool Fields(GDsArchive& a) { return a.Int(m_btNotice, 8) && a.Int(m_uTID, 32) && a.Int(m_iCount, 32); }
};

struct SITEMMSG_MOVEITEM : ItemMsg<SITEMMSG_MOVEITEM, 13> {
    SlotAddress m_from;
    SlotAddress m_to;

    bool Fields(GDsArchive& a) { return a.Record(m_from) && a.Record(m_to); }
};

struct SITEMMSG_MOVEITEMRESULT : ItemMsg<SITEMMSG_MOVEITEMRESULT, 14> {
    int8_t m_iResult = kResultFailed;
    SlotAddress m_from;
    SlotAddress m_to;

    bool Fields(GDsArchive& a) { return SignedByte(a, m_iResult) && a.Record(m_from) && a.Record(m_to); }
};

struct SITEMMSG_SHOWITEMEFFECT : ItemMsg<SITEMMSG_SHOWITEMEFFECT, 15> {
    int32_t m_aiValues[3] = {};

    bool Fields(GDsArchive& a) {
        return a.Each(m_aiValues, [&a](int32_t& value) { return a.Int(value, 32); });
    }
};

struct SITEMMSG_REQUEST_ITEMCONTENT : ItemMsg<SITEMMSG_REQUEST_ITEMCONTENT, 16> {
    bool Fields(GDsArchive&) { return true; }
};

}  // namespace X7::item

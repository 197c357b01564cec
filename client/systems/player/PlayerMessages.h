// The player's own data, and entering and leaving a region. All but the data block carry type information.
#pragma once

#include "zumi/distributed/GDsMsg.h"

namespace X7 {

inline constexpr int kPlayerGroup = 4;

template <class Derived, int ID, class Base = GDsMsg>
using PlayerMsgT = GDsMsgT<Derived, kPlayerGroup, ID, GDsEncoding::Typed, Base>;

struct PlayerDataBlock {
    int32_t m_iPlayerID = 0;
    GUtString m_strName;
    int32_t m_iLevel = 0;
    int32_t m_iGender = 0;
    int32_t m_iReserved = 0;
    int32_t m_iResourceID = 0;
    int32_t m_iIcon = 0;
    int32_t m_iShow = 0;
    int32_t m_iMode = 0;
    int32_t m_iSkin = 0;
    int32_t m_iMoney = 0;
    int32_t m_iGameMoney = 0;
    int32_t m_iExp = 0;
    int32_t m_iHP = 0;
    int32_t m_iChrisma = 0;
    int32_t m_iBankGameMoney = 0;
    int32_t m_iVIP = 0;
    int32_t m_iVIPTime = 0;
    int32_t m_iAccountID = 0;

    bool Fields(GDsArchive& a) {
        int32_t* words[] = {&m_iResourceID,    &m_iIcon,      &m_iShow,    &m_iMode,     &m_iSkin,
                            &m_iMoney,         &m_iGameMoney, &m_iExp,     &m_iHP,       &m_iChrisma,
                            &m_iBankGameMoney, &m_iVIP,       &m_iVIPTime, &m_iAccountID};
        return a.Int(m_iPlayerID, 32) && a.String(m_strName) && a.Int(m_iLevel, 16) && a.Int(m_iGender, 16) &&
               a.Int(m_iReserved, 16) && a.Each(words, [&a](int32_t* word) { return a.Int(*word, 32); });
    }
};

struct SPRMSG_PLAYER_DATA : GDsMsgT<SPRMSG_PLAYER_DATA, kPlayerGroup, 2, GDsEncoding::Streamed> {
    PlayerDataBlock m_data;

    bool Fields(GDsArchive& a) { return a.Record(m_data); }
};

struct SPRMSG_ENTER_REGION : PlayerMsgT<SPRMSG_ENTER_REGION, 3> {
    int32_t m_iPlayerID = 0;
    int32_t m_iRegionID = 0;
    int32_t m_iLoginValue = 0;

    bool Fields(GDsArchive& a) { return a.Int(m_iPlayerID, 32) && a.Int(m_iRegionID, 32) && a.Int(m_iLoginValue, 32); }
};

struct PlayerResultMsg : GDsMsg {
    // Other values need no action.
    static constexpr int32_t kFailed = 2;

    int32_t m_iResult = 0;

    bool Fields(GDsArchive& a) { return a.Int(m_iResult, 32); }
};

struct SPRMSG_ENTER_REGION_RESULT : PlayerMsgT<SPRMSG_ENTER_REGION_RESULT, 4, PlayerResultMsg> {
    static constexpr int32_t kNoSuchRoom = 2;
    static constexpr int32_t kRoomFull = 3;
    static constexpr int32_t kRoomConflict = 4;
};

struct SPRMSG_LEAVE_REGION : PlayerMsgT<SPRMSG_LEAVE_REGION, 5> {
    enum class Reason : int32_t { ToLobby = 1, ToLogin = 2 };

    int32_t m_iReserved = 0;
    Reason m_eReason = Reason::ToLobby;

    bool Fields(GDsArchive& a) { return a.Int(m_iReserved, 32) && a.Int(m_eReason, 32); }
};

struct SPRMSG_UPDATE_ICON : PlayerMsgT<SPRMSG_UPDATE_ICON, 7> {
    int32_t m_iAccountID = 0;
    int32_t m_iIcon = 0;

    bool Fields(GDsArchive& a) { return a.Int(m_iAccountID, 32) && a.Int(m_iIcon, 32); }
};

struct SPRMSG_UPDATE_ICON_RESULT : PlayerMsgT<SPRMSG_UPDATE_ICON_RESULT, 8, PlayerResultMsg> {};

struct SPRMSG_GET_PLAYERINFO_RESULT : PlayerMsgT<SPRMSG_GET_PLAYERINFO_RESULT, 9, PlayerResultMsg> {};

}  // namespace X7

// What the client and the master login server say to each other.
#pragma once

#include <algorithm>
#include <vector>

#include "zumi/distributed/GDsMsg.h"

namespace X7::Login {

inline constexpr int kLoginGroup = 3;

struct SIMSG_TEST : GDsMsgT<SIMSG_TEST, kLoginGroup, 1> {
    GUtString m_strText;

    bool Fields(GDsArchive& a) { return a.String(m_strText); }
};

struct SLMSG_LOGIN : GDsMsgT<SLMSG_LOGIN, kLoginGroup, 2> {
    GUtString m_strAccount;
    // As typed.
    GUtString m_strPassword;
    int32_t m_iVersion = 0;
    GUtString m_strMachine;

    bool Fields(GDsArchive& a) {
        return a.String(m_strAccount) && a.String(m_strPassword) && a.Int(m_iVersion, 32) && a.String(m_strMachine);
    }
};

struct SLMSG_LOGIN_RESULT : GDsMsgT<SLMSG_LOGIN_RESULT, kLoginGroup, 3> {
    // The login script tells the four refusals apart.
    static constexpr int32_t kAccepted = 1;
    static constexpr int32_t kFirstRefusal = 2;
    static constexpr int32_t kLastRefusal = 5;

    int32_t m_iResult = 0;
    int32_t m_iAccountID = 0;
    // The client presents it with every region entry.
    int32_t m_iLoginValue = 0;

    bool Fields(GDsArchive& a) { return a.Int(m_iResult, 8) && a.Int(m_iAccountID, 32) && a.Int(m_iLoginValue, 32); }
};

struct SLMSG_GAMEBASE_LIST : GDsMsgT<SLMSG_GAMEBASE_LIST, kLoginGroup, 4, GDsEncoding::Streamed> {
    struct Gamebase {
        int32_t m_iID = 0;
        int32_t m_iValue = 0;

        bool Fields(GDsArchive& a) { return a.Int(m_iID, 16) && a.Int(m_iValue, 32); }
    };
    // Read, the first one alone: the client picks it and leaves the rest of the body, whole or not, unread.
    std::vector<Gamebase> m_gamebases;

    bool Fields(GDsArchive& a) {
        if (!a.IsReading()) return a.List(m_gamebases, 8);
        uint32_t count = 0;
        return a.Int(count, 8) && a.Items(m_gamebases, std::min<uint32_t>(count, 1),
                                          [&a](Gamebase& gamebase) { return a.Record(gamebase); });
    }
};

struct SLMSG_CLIENT_SELECT_GAMEBASE : GDsMsgT<SLMSG_CLIENT_SELECT_GAMEBASE, kLoginGroup, 5> {
    // Half as wide as in the list.
    int32_t m_iGamebaseID = 0;
    int32_t m_iLineID = 0;

    bool Fields(GDsArchive& a) { return a.Int(m_iGamebaseID, 8) && a.Int(m_iLineID, 32); }
};

}  // namespace X7::Login

// The messages between a client and the game masters' side of the gamebase: commands, petitions and their answers.
#pragma once

#include <vector>

#include "client/systems/GameMsg.h"

namespace X7::gm {

inline constexpr int kGMGroup = 112;
// What a fresh message holds in a field that nobody has filled.
inline constexpr int32_t kUnsetCode = 255;
inline constexpr int32_t kUnsetValue = -1;

struct SGMMSG_GMCMD_REQ : GameMsg<SGMMSG_GMCMD_REQ, kGMGroup, 1> {
    // The command's position in the command script, from 1.
    int32_t m_iCommandID = kUnsetValue;
    GUtString m_strArguments;
    bool m_bFromChat = false;

    bool Fields(GDsArchive& a) { return a.Int(m_iCommandID, 32) && a.String(m_strArguments) && a.Flag(m_bFromChat); }
};

struct SGMMSG_GMCMD_ACK : GameMsg<SGMMSG_GMCMD_ACK, kGMGroup, 4> {
    int32_t m_iResult = kUnsetCode;
    int32_t m_iCommandID = kUnsetValue;
    GUtString m_strText;
    // A text too long for one string comes in pieces, which then stand in for m_strText.
    std::vector<GUtString> m_pieces;
    bool m_bFromChat = false;

    bool Fields(GDsArchive& a) {
        return a.Int(m_iResult, 8) && a.Int(m_iCommandID, 32) && a.String(m_strText) &&
               a.List(m_pieces, 32, [&](GUtString& piece) { return a.String(piece); }) && a.Flag(m_bFromChat);
    }
};

struct SGMMSG_CLIENT_NEW_PETI : GameMsg<SGMMSG_CLIENT_NEW_PETI, kGMGroup, 11> {
    int32_t m_iFirstCode = kUnsetCode;
    int32_t m_iSecondCode = kUnsetCode;
    GUtString m_strFirst;
    GUtString m_strSecond;
    GUtString m_strThird;

    bool Fields(GDsArchive& a) {
        return a.Int(m_iFirstCode, 8) && a.Int(m_iSecondCode, 8) && a.String(m_strFirst) && a.String(m_strSecond) &&
               a.String(m_strThird);
    }
};

struct SGMMSG_CLIENT_NEW_PETI_RESULT : GameMsg<SGMMSG_CLIENT_NEW_PETI_RESULT, kGMGroup, 12> {
    int32_t m_iResult = 0;

    bool Fields(GDsArchive& a) { return a.Int(m_iResult, 8); }
};

struct SGMMSG_GB2CT_PETI_RESOLVED : GameMsg<SGMMSG_GB2CT_PETI_RESOLVED, kGMGroup, 19> {
    int32_t m_iValue = 0;

    bool Fields(GDsArchive& a) { return a.Int(m_iValue, 32); }
};

struct SGMMSG_GMTOOL_CHAT_TO_USR_RELAY : GameMsg<SGMMSG_GMTOOL_CHAT_TO_USR_RELAY, kGMGroup, 30> {
    GUtString m_strFirst;
    int32_t m_iFirst = kUnsetValue;
    GUtString m_strSecond;
    int32_t m_iSecond = kUnsetValue;
    int32_t m_iThird = kUnsetValue;

    bool Fields(GDsArchive& a) {
        return a.String(m_strFirst) && a.Int(m_iFirst, 32) && a.String(m_strSecond) && a.Int(m_iSecond, 32) &&
               a.Int(m_iThird, 32);
    }
};

struct SGMMSG_CLIENT_CHAT_TO_GM : GameMsg<SGMMSG_CLIENT_CHAT_TO_GM, kGMGroup, 31> {
    GUtString m_strText;
    int32_t m_iFirst = 0;
    int32_t m_iSecond = 0;

    bool Fields(GDsArchive& a) { return a.String(m_strText) && a.Int(m_iFirst, 32) && a.Int(m_iSecond, 32); }
};

struct SGMMSG_CLIENT_CHAT_TO_GM_RESULT : GameMsg<SGMMSG_CLIENT_CHAT_TO_GM_RESULT, kGMGroup, 32> {
    int32_t m_iResult = 0;

    bool Fields(GDsArchive& a) { return a.Int(m_iResult, 8); }
};

}  // namespace X7::gm

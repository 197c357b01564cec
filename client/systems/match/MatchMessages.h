// The messages between the match system and a region's server.
#pragma once

#include <vector>

#include "client/systems/GameMsg.h"
#include "client/systems/match/RankInfo.h"
#include "zumi/Utility/GUtAssert.h"

namespace X7 {

inline constexpr int kMatchGroup = 5;

// Where a match is in its cycle.
enum AppStatus : int32_t { APPSTATUS_DEFAULT, APPSTATUS_REGISTER, APPSTATUS_RUNNING, APPSTATUS_COMPLETED };

// Where a player is in a match.
enum AppUserStatus : int32_t {
    APPUSERSTATUS_DEFAULT,
    APPUSERSTATUS_REGISTER,
    APPUSERSTATUS_WAITING,
    APPUSERSTATUS_RUNNING,
    APPUSERSTATUS_COMPLETED,
    APPUSERSTATUS_OUT,
};

// What one player does to another. These are also the rows of the table "action".
enum MatchAction : int32_t {
    kActionKick = 1,
    kActionPlayer,
    kActionNoentry,
    kActionNospeak,
    kActionPig,
    kActionGodbless
};

// The IDs of match and game messages that the client itself knows. All others are between a game and its server.
enum MatchMsgID : int32_t {
    kMsgStartGame = 103,
    kMsgCancelRegister = 498,
    kMsgRegister = 500,
    kMsgRuleInfo = 520,
    kMsgOwnRank = 522,
    kMsgRankList = 523,
};

enum class MatchMsgKind : uint8_t { Match = 1, Game = 2 };

// An ID that names no match is reported, and travels all the same.
inline bool MatchIDField(GDsArchive& a, int32_t& matchID) {
    if (!a.Int(matchID, 32)) return false;
    GUtCheck(matchID > 0, "m_iMatchID>0");
    return true;
}

struct SMCMSG_ENTER_REQUEST : GameMsg<SMCMSG_ENTER_REQUEST, kMatchGroup, 1, GDsEncoding::Typed> {
    int32_t m_iMatchID = 0;

    bool Fields(GDsArchive& a) { return a.Int(m_iMatchID, 32); }
};

struct SMCMSG_ENTER_RESULT : GameMsg<SMCMSG_ENTER_RESULT, kMatchGroup, 2, GDsEncoding::Typed> {
    int32_t m_iResult = 0;

    bool Fields(GDsArchive& a) { return a.Int(m_iResult, 32); }
};

struct SMCMSG_GAME_COMMON : GameMsg<SMCMSG_GAME_COMMON, kMatchGroup, 3, GDsEncoding::Streamed> {
    uint8_t m_iMsgID = 0;
    GUtString m_strText;

    bool Fields(GDsArchive& a) { return a.Int(m_iMsgID, 8) && a.String(m_strText); }
};

struct SMCMSG_MATCH_COMMON : GameMsg<SMCMSG_MATCH_COMMON, kMatchGroup, 4> {
    MatchMsgKind m_eKind = MatchMsgKind::Match;
    int32_t m_iMsgID = 0;
    int32_t m_iMatchID = 0;
    int32_t m_iSubID = 0;
    int32_t m_iValue = 0;
    GUtString m_strText;

    bool Fields(GDsArchive& a) {
        return a.Int(m_eKind, 8) && a.Int(m_iMsgID, 16) && MatchIDField(a, m_iMatchID) && a.Int(m_iSubID, 16) &&
               a.Int(m_iValue, 32) && a.String(m_strText);
    }
};

struct SMCMSG_ENTERGAME_REQUEST : GameMsg<SMCMSG_ENTERGAME_REQUEST, kMatchGroup, 5, GDsEncoding::Typed> {
    int32_t m_iMatchID = 0;
    int32_t m_iDeskID = 0;
    int32_t m_iSeatID = 0;
    bool m_bFlag = false;
    int32_t m_iSpareValue = 0;

    bool Fields(GDsArchive& a) {
        return a.Int(m_iMatchID, 32) && a.Int(m_iDeskID, 16) && a.Int(m_iSeatID, 16) && a.Flag(m_bFlag) &&
               a.Int(m_iSpareValue, 32);
    }
};

struct SMCMSG_EXITGAME_REQUEST : GameMsg<SMCMSG_EXITGAME_REQUEST, kMatchGroup, 7, GDsEncoding::Typed> {
    int32_t m_iMatchID = 0;
    int32_t m_iFlag = 0;
    GUtString m_strText;

    bool Fields(GDsArchive& a) { return a.Int(m_iMatchID, 32) && a.Int(m_iFlag, 16) && a.String(m_strText); }
};

struct SMCMSG_MATCH_ACTION : GameMsg<SMCMSG_MATCH_ACTION, kMatchGroup, 8> {
    // The client leaves it to the server.
    int32_t m_iSourceID = 0;
    int32_t m_iTargetID = 0;
    int32_t m_iAction = 0;
    int32_t m_iParam = 0;
    int32_t m_iMatchID = 0;
    int32_t m_iDeskID = 0;
    int32_t m_iSeatID = 0;

    bool Fields(GDsArchive& a) {
        return a.Int(m_iSourceID, 32) && a.Int(m_iTargetID, 32) && a.Int(m_iAction, 32) && a.Int(m_iParam, 32) &&
               MatchIDField(a, m_iMatchID) && a.Int(m_iDeskID, 16) && a.Int(m_iSeatID, 16);
    }
};

struct SMCMSG_MATCH_RULEINFO : GameMsg<SMCMSG_MATCH_RULEINFO, kMatchGroup, 9> {
    int32_t m_iMatchID = 0;
    bool m_bValid = false;
    bool m_bCanRegister = false;
    int32_t m_iAppStatus = APPSTATUS_DEFAULT;
    bool m_bPause = false;
    int32_t m_iCurStage = 0;
    int32_t m_iCurRound = 0;
    int32_t m_iGroupID = 0;
    int32_t m_iValidPlayerCount = 0;
    int32_t m_iCurTurn = 0;
    // A JSON value.
    GUtString mContent;

    bool Fields(GDsArchive& a) {
        return a.Int(m_iMatchID, 32) && a.Flag(m_bValid) && a.Flag(m_bCanRegister) && a.Int(m_iAppStatus, 8) &&
               a.Flag(m_bPause) && a.Int(m_iCurStage, 8) && a.Int(m_iCurRound, 8) && a.Int(m_iGroupID, 32) &&
               a.Int(m_iValidPlayerCount, 32) && a.Int(m_iCurTurn, 32) && a.String(mContent);
    }
};

struct SMCMSG_MATCH_RANK : GameMsg<SMCMSG_MATCH_RANK, kMatchGroup, 10> {
    RankInfo m_rank;
    // The sender's word that it has filled the record. It does not travel.
    bool bValid = false;

    bool Fields(GDsArchive& a) {
        GUtCheck(a.IsReading() || bValid, "bValid");
        return a.Record(m_rank);
    }
};

struct SMCMSG_MATCH_RANKLIST : GameMsg<SMCMSG_MATCH_RANKLIST, kMatchGroup, 11> {
    std::vector<RankInfo> m_ranks;

    bool Fields(GDsArchive& a) { return a.List(m_ranks, 16); }
};

struct SMCMSG_MATCH_RANKLIST_SIMPLE : GameMsg<SMCMSG_MATCH_RANKLIST_SIMPLE, kMatchGroup, 12> {
    std::vector<RankChange> m_ranks;

    bool Fields(GDsArchive& a) { return a.List(m_ranks, 16); }
};

struct SMCMSG_MATCH_ROBOTINFO : GameMsg<SMCMSG_MATCH_ROBOTINFO, kMatchGroup, 13> {
    int32_t m_iPlayerID = 0;
    int32_t m_iLevel = 0;
    int32_t m_iGender = 0;
    int32_t m_iJob = 0;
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
    int32_t m_iAccountID = 0;
    GUtString m_strName;

    bool Fields(GDsArchive& a) {
        int32_t* values[] = {&m_iPlayerID,  &m_iLevel, &m_iGender, &m_iJob,     &m_iResourceID,
                             &m_iIcon,      &m_iShow,  &m_iMode,   &m_iSkin,    &m_iMoney,
                             &m_iGameMoney, &m_iExp,   &m_iHP,     &m_iChrisma, &m_iAccountID};
        return a.Each(values, [&a](int32_t* value) { return a.Int(*value, 32); }) && a.String(m_strName);
    }
};

struct SMCMSG_MATCH_ROBOTLEAVE : GameMsg<SMCMSG_MATCH_ROBOTLEAVE, kMatchGroup, 14> {
    int32_t m_iPlayerID = 0;

    bool Fields(GDsArchive& a) { return a.Int(m_iPlayerID, 32); }
};

}  // namespace X7

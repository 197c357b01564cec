#include "devserver/services/MatchService.h"

#include <algorithm>
#include <sstream>

#include "client/systems/reward/RewardMessages.h"
#include "devserver/services/ItemService.h"

using namespace X7;

namespace devserver {
namespace {

constexpr int kSquares = 6;
constexpr int kRedPieces = 3;
constexpr int32_t kWinsOfAChampion = 5;
constexpr int32_t kNoSuchMatch = 1;

// The rest is as in the client's tables "matchlist", "action" and "reward".
constexpr int kCupRegion = 3;
constexpr int32_t kTableApp = 1;
constexpr int32_t kCupApp = 2;
constexpr uint32_t kKickCard = 2001;
constexpr int32_t kKickGameMoney = 500;
constexpr int32_t kCardSeconds = 600;

struct Card {
    int32_t action;
    uint32_t tid;
    BuffIndex buff;
};

constexpr Card kCards[] = {
    {kActionNoentry, 2003, kBuffNoentry},
    {kActionNospeak, 2004, kBuffShutup},
    {kActionPig, 2005, kBuffPig},
    {kActionGodbless, 2006, kBuffGodbless},
};

const std::map<int32_t, std::vector<ItemStack>> kRewardItems = {
    {1, {{3001, 1}, {3005, 3}}},
    {2, {{3003, 1}, {4001, 2}, {5001, 1}}},
    {3, {{6001, 1}, {3004, 1}, {4002, 3}, {4003, 3}, {4004, 1}}},
};

ESvEnScoreInfo* FindScore(Region& region, const Account& account) {
    return static_cast<ESvEnScoreInfo*>(region.GetScores().FindContainer(account.m_iPlayerID));
}

void SetStatus(Region& region, const Account& account, AppUserStatus status) {
    ESvEnScoreInfo* const score = FindScore(region, account);
    if (!score) return;
    score->m_iStatus = status;
    score->NotifyChanged();
}

void Seat(const Region& region, int32_t playerID, int32_t deskID, int32_t seatID) {
    NetEntity* const entity = region.FindEntity(playerID);
    if (!entity) return;
    entity->SetDeskID(deskID);
    entity->SetSeatID(seatID);
}

bool IsOnBoard(MatchService::Square square) {
    return square.column >= 1 && square.column <= kSquares && square.row >= 1 && square.row <= kSquares;
}

}  // namespace

MatchService::MatchService(DevServer& server) : m_server(server) {
    server.OnEnter(Role::Region, [this](Session& session) {
        Join(*Region::Of(session), session.account);
        session.Send(DescribeBoard(*Region::Of(session)));
    });
    server.OnLeave(Role::Region, [this](Session& session) {
        if (Region* region = Region::Of(session)) Part(*region, session.account);
    });
    server.On<SMCMSG_ENTER_REQUEST>(Role::Region, [](Session& session, const SMCMSG_ENTER_REQUEST& msg) {
        SMCMSG_ENTER_RESULT result;
        if (msg.m_iMatchID != session.server.GetID()) result.m_iResult = kNoSuchMatch;
        session.Send(result);
    });
    server.On<SMCMSG_ENTERGAME_REQUEST>(Role::Region, [](Session& session, const SMCMSG_ENTERGAME_REQUEST& msg) {
        Seat(*Region::Of(session), session.account.m_iPlayerID, msg.m_iDeskID, msg.m_iSeatID);
    });
    server.On<SMCMSG_EXITGAME_REQUEST>(Role::Region, [](Session& session, const SMCMSG_EXITGAME_REQUEST&) {
        Seat(*Region::Of(session), session.account.m_iPlayerID, 0, 0);
    });
    server.On<SMCMSG_GAME_COMMON>(Role::Region,
                                  [](Session& session, SMCMSG_GAME_COMMON& msg) { session.server.Broadcast(msg); });
    server.On<SMCMSG_MATCH_COMMON>(Role::Region, std::bind_front(&MatchService::OnMatchMessage, this));
    server.On<SMCMSG_MATCH_ACTION>(Role::Region, std::bind_front(&MatchService::OnAction, this));
}

void MatchService::Join(Region& region, const Account& account) {
    auto score = std::make_unique<ESvEnScoreInfo>();
    static_cast<ESvScoreValues&>(*score) = m_matches[region.GetID()].absent[account.m_iPlayerID];
    score->m_iPlayerID = account.m_iPlayerID;
    score->m_iAppID = region.GetID() == kCupRegion ? kCupApp : kTableApp;
    region.GetScores().InsertContainer(account.m_iPlayerID, std::move(score));
}

void MatchService::Part(Region& region, const Account& account) {
    const ESvEnScoreInfo* score = FindScore(region, account);
    if (!score) return;
    m_matches[region.GetID()].absent[account.m_iPlayerID] = *score;
    region.GetScores().EraseContainer(account.m_iPlayerID);
}

void MatchService::OnMatchMessage(Session& session, const SMCMSG_MATCH_COMMON& msg) {
    Region& region = *Region::Of(session);
    if (msg.m_iMsgID == kMsgRegister) {
        SetStatus(region, session.account, APPUSERSTATUS_REGISTER);
    } else if (msg.m_iMsgID == kMsgCancelRegister) {
        SetStatus(region, session.account, APPUSERSTATUS_DEFAULT);
    } else if (msg.m_iMsgID == kMsgMove) {
        int piece = 0;
        Square square;
        std::istringstream(msg.m_strText.Str()) >> piece >> square.column >> square.row;
        Move(region, session.account, piece, square);
    }
}

bool MatchService::Move(Region& region, const Account& account, int piece, Square square) {
    Board& board = m_matches[region.GetID()].board;
    const bool allowed = piece >= 1 && piece <= std::ssize(board) && IsOnBoard(square) &&
                         std::find(board.begin(), board.end(), square) == board.end();
    if (allowed) {
        const int farRow = piece <= kRedPieces ? kSquares : 1;
        const Square from = std::exchange(board[piece - 1], square);
        CountMove(region, account, square.row == farRow && from.row != farRow);
    }
    region.Broadcast(DescribeBoard(region));
    return allowed;
}

SMCMSG_MATCH_COMMON MatchService::DescribeBoard(const Region& region) {
    std::ostringstream text;
    for (const Square& square : m_matches[region.GetID()].board) text << square.column << ' ' << square.row << ' ';
    SMCMSG_MATCH_COMMON msg;
    msg.m_eKind = MatchMsgKind::Game;
    msg.m_iMsgID = kMsgBoard;
    msg.m_iMatchID = region.GetID();
    msg.m_strText = text.str();
    return msg;
}

void MatchService::CountMove(Region& region, const Account& account, bool wins) {
    ESvEnScoreInfo* const score = FindScore(region, account);
    if (!score) return;
    score->m_iScore += wins ? kWinPoints : kMovePoints;
    score->m_iTotalRound += wins;
    score->m_iWinRound += wins;
    score->NotifyChanged();
    if (!wins) return;

    if (score->m_iWinRound == 1) {
        Grant(region, account, Reward::Welcome);
        Grant(region, account, Reward::FirstWin);
    } else if (score->m_iWinRound == kWinsOfAChampion && region.GetID() == kCupRegion) {
        Grant(region, account, Reward::Champion);
    }
}

void MatchService::Grant(Region& region, const Account& account, Reward reward) {
    reward::REWARDMSG_REWARD msg;
    msg.m_iRewardID = static_cast<int32_t>(reward);
    if (!m_server.Get<ItemService>().Give(account, kRewardItems.at(msg.m_iRewardID))) return;
    if (const Session* session = region.FindSession(account.m_iPlayerID)) session->Send(msg);
}

void MatchService::OnAction(Session& session, SMCMSG_MATCH_ACTION& msg) {
    Region& region = *Region::Of(session);
    NetEntity* const target = region.FindEntity(msg.m_iTargetID);
    if (!target) return;

    if (msg.m_iAction == kActionKick) {
        if (!PayForKick(session.account)) return;
        Seat(region, msg.m_iTargetID, 0, 0);
    }
    for (const Card& card : kCards) {
        if (card.action != msg.m_iAction) continue;
        if (!m_server.Get<ItemService>().Take(session.account, card.tid, 1)) return;
        target->SetBuff(card.buff, 1);
        target->SetBuffFrame(card.buff, kCardSeconds);
    }
    msg.m_iSourceID = session.account.m_iPlayerID;
    region.Broadcast(msg);
}

bool MatchService::PayForKick(Account& account) {
    if (account.m_iVIP > 0 || m_server.Get<ItemService>().Take(account, kKickCard, 1)) return true;
    if (account.m_iGameMoney < kKickGameMoney) return false;
    account.m_iGameMoney -= kKickGameMoney;
    return true;
}

}  // namespace devserver

// The one match of each region, which has the region's ID. It keeps everyone's score in the region's score map, and
// referees the sample game: a move earns points, and a piece that reaches the far row wins a round.
#pragma once

#include <array>
#include <map>

#include "client/systems/match/MatchMessages.h"
#include "devserver/DevServer.h"

namespace devserver {

class MatchService : public Service {
public:
    // The sample game's messages. A move is "piece column row"; the board is "column row" for each piece in turn.
    static constexpr int32_t kMsgMove = 1001;
    static constexpr int32_t kMsgBoard = 1002;
    static constexpr int32_t kMovePoints = 1;
    static constexpr int32_t kWinPoints = 10;

    // All count from 1.
    struct Square {
        int column = 0;
        int row = 0;

        bool operator==(const Square&) const = default;
    };

    explicit MatchService(DevServer& server);

    // A player who comes back goes on with the same score.
    void Join(Region& region, const Account& account);
    void Part(Region& region, const Account& account);
    // Everyone sees the board afterwards, so a refused move is undone too.
    bool Move(Region& region, const Account& account, int piece, Square square);

private:
    // The rows of the client's table "reward".
    enum class Reward { Welcome = 1, FirstWin, Champion };
    using Board = std::array<Square, 6>;

    struct Match {
        // As the sample game sets it up: three red pieces and three blue ones.
        Board board{{{1, 1}, {3, 1}, {5, 1}, {2, 6}, {4, 6}, {6, 6}}};
        // Of those who have left, by player ID.
        std::map<int32_t, ESvScoreValues> absent;
    };

    X7::SMCMSG_MATCH_COMMON DescribeBoard(const Region& region);
    void CountMove(Region& region, const Account& account, bool wins);
    void Grant(Region& region, const Account& account, Reward reward);

    void OnMatchMessage(Session& session, const X7::SMCMSG_MATCH_COMMON& msg);
    void OnAction(Session& session, X7::SMCMSG_MATCH_ACTION& msg);
    bool PayForKick(Account& account);

    DevServer& m_server;
    // By region ID.
    std::map<int, Match> m_matches;
};

}  // namespace devserver

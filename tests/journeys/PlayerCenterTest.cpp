#include "client/model/PlayerSystem.h"
#include "client/systems/player/PlayerMessages.h"
#include "tests/journeys/support/Journey.h"
#include "zumi/distributed/GDsStreamMsg.h"

namespace X7 {
namespace {

struct CutPlayerData : GDsKeyedMsgT<CutPlayerData, kPlayerGroup, SPRMSG_PLAYER_DATA::kID, GDsStreamMsgT<8192>> {};

class PlayerCenterJourney : public test::Journey {
protected:
    devserver::Session& Gamebase() { return *Server().FindSession(devserver::Role::Gamebase, Own().GetPlayerID()); }
    static CtLobbyPlayer& Own() { return CtPlayerCenter::GetLobbyPlayer(); }

    template <class Result>
    void ExpectBox(int32_t code, std::string_view text) {
        Result result;
        result.m_iResult = code;
        Gamebase().Send(result);
        UntilSees(text);
        ClickCaption("OK");
        Until([&] { return !Sees(text); });
    }
};

TEST_F(PlayerCenterJourney, ChangesTheIconAndIsToldOfRefusals) {
    LogIn("alice");
    EXPECT_EQ(Lua("gClient:GetMainPlayer():IsVIP()"), "true");
    EXPECT_EQ(Lua("gClient:GetMainPlayer():UpdateIcon(4)"), "true");
    Until([&] { return Gamebase().account.m_iIcon == 4; });

    ExpectBox<SPRMSG_ENTER_REGION_RESULT>(2, "房间不存在！");
    ExpectBox<SPRMSG_ENTER_REGION_RESULT>(3, "房间已满！");
    ExpectBox<SPRMSG_ENTER_REGION_RESULT>(4, "房间冲突！");
    ExpectBox<SPRMSG_UPDATE_ICON_RESULT>(2, "设置头像失败！");
    ExpectBox<SPRMSG_GET_PLAYERINFO_RESULT>(2, "获取用户信息失败");

    CutPlayerData cut;
    cut.GetWriteStream()->WriteInt(77, 32);
    cut.GetWriteStream()->WriteString("Mallory");
    Gamebase().Send(cut);
    Until([&] { return Log().Contains("overflow"); });
    EXPECT_EQ(Own().GetPlayerName(), "Alice");
}

}  // namespace
}  // namespace X7

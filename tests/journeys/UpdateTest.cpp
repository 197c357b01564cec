#include "platform/FileSystem.h"
#include "tests/journeys/support/Journey.h"
#include "tests/support/Sandbox.h"

using UpdateJourney = test::Journey;

TEST_F(UpdateJourney, AStaleGameIsPatchedAndThenEntered) {
    platform::CopyFile(test::BuildPath("bin/patcher.exe"), "../patcher.exe");
    LogIn();
    RunLua(
        "local room = require('ai/catalog') room = room.GetRooms(room.GetGames()[1])[1]"
        " assert(not gClient:NeedUpdateGame(room) and gClient:GetGameID(room) == 1)"
        " assert(not pcall(gClient.UpdateToNewVersion, gClient, nil))");

    // The stand-in fails for a game whose version it is not told.
    platform::WriteFile("../gameversion.log", "");
    Click("Room 1/Enter Button");
    UntilSees("更新失败！");
    EXPECT_EQ(gClient->GetCurrentStageType(), X7::STAGE_LOBBY);
    EXPECT_FALSE(gClient->IsBusying() || Server().FindRegion(1)->FindSession(1001));
    ClickCaption("OK");
    EXPECT_FALSE(Sees("Updating"));

    platform::WriteFile("../gameversion.log", "games/1 = 2.0;");
    Click("Room 1/Enter Button");
    UntilSees("Updating ");
    UntilStage(X7::STAGE_REGION);
    EXPECT_THAT(*platform::ReadFile("../games/1/version.log"), testing::HasSubstr("2.0"));
}

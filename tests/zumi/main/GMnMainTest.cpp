#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"
#include "zumi/main/GMnWinApp.h"
#include "zumi/main/GMnWinMain.h"
#include "zumi/main/GUtBugReport.h"

using testing::HasSubstr;

namespace {

struct App : GMnWinApp {
    bool initializes = true;

    GUtString GetName() const override { return "Sample"; }
    bool Initialize() override { return initializes && GMnWinApp::Initialize(); }
};

struct Main : testing::Test {
    GMnWinMain main{{1, 1, 10, 0, "No comment."}};

    void SetUp() override {
        platform::CreateDirectories("my games");
        platform::SetCurrentDirectory("my games");
        platform::WriteFile("Game.cfg", "PORT = 7;\n");
        main.SetLogDirectory("log");
    }

    bool Start(bool bugReport = false) {
        const char* arguments[] = {"/opt/my games/Game.exe", "qd/game"};
        return main.Initialize(2, arguments, {.installBugReport = bugReport});
    }
};

__attribute__((no_sanitize("undefined", "address"), noinline)) void WriteToAddressZero() {
    int* volatile nowhere = nullptr;
    *nowhere = 1;
}

std::string FileEndingIn(std::string_view extension) {
    const auto entries = platform::ListDirectory(".").value();
    for (const platform::DirectoryEntry& entry : entries) {
        if (entry.name.ends_with(extension)) return entry.name;
    }
    return {};
}

}  // namespace

TEST_F(Main, StartsRunsAtItsRateAndShutsDown) {
    setenv("TZ", "UTC", true);
    tzset();
    platform::ManualClock clock;
    clock.SetCalendarTime(1393977600);  // 5 March 2014
    const test::LogCapture log;
    ASSERT_TRUE(Start());
    EXPECT_EQ(main.GetClassName(), "Game");
    EXPECT_EQ(*main.GetConfiguration().GetValue("port"), "7");

    const GUtWeak<App> app = new App;
    ASSERT_TRUE(main.InitializeApp(app, true));
    int ticks = 0;
    const auto tick = [&](int, int due, float) {
        ticks += due;
        if (log.Contains("RPS:")) platform::PostQuit();
    };
    app->AddTimer(60, tick, 3, true);
    main.AppRun(60);
    EXPECT_NEAR(ticks, 300, 3);

    main.Shutdown();
    EXPECT_FALSE(app);
    EXPECT_THAT(platform::ReadFile("log/Game030514.log").value(), HasSubstr("-\n Game, ver. 1.1.10.0 \n Last Build: "));
}

TEST_F(Main, FailsWithoutItsConfiguration) {
    platform::RemoveFile("Game.cfg");
    const test::LogCapture log;
    EXPECT_FALSE(Start());
    EXPECT_TRUE(log.Contains("Load config file - .\\Game fail !!"));
}

TEST_F(Main, LeavesAFailedApplicationToTheCaller) {
    App app;
    app.initializes = false;
    EXPECT_FALSE(main.InitializeApp(nullptr, true));
    EXPECT_FALSE(main.InitializeApp(&app, true));
    main.AppRun(60);
    main.Shutdown();
}

TEST_F(Main, ClosingAWindowEndsTheLoop) {
    test::RequireDisplay();
    App app, child;
    ASSERT_TRUE(Start() && main.InitializeApp(&app, false));
    app.AttachChild(&child);
    EXPECT_EQ(child.GetMain(), &main);

    EXPECT_FALSE(app.CreateAppWindow(GMN_MAX_WINDOWS, {}));
    ASSERT_TRUE(app.CreateAppWindow(0, {}));
    EXPECT_EQ(app.GetAppWindow(0).GetWindow()->GetClientSize().x, 640);
    main.WndProc(app.GetAppWindow(0), {.type = platform::Event::Type::Close});
    main.AppRun(60);
    EXPECT_FALSE(app.GetAppWindow(0).GetWindow());
}

TEST_F(Main, ACrashLeavesAReportThatCanBeShownLater) {
    const auto crash = [this] {
        Start(true);
        debug_out.Error("Bank", "the last error");
        WriteToAddressZero();
    };
    EXPECT_EXIT(crash(), testing::ExitedWithCode(1), "saved to file - '/.*/my games/Game_[0-9]{8}-[0-9]{6}\\.er'");
    EXPECT_THAT(platform::ReadFile(FileEndingIn(".dmp")).value_or(""), HasSubstr("[stack]"));

    const test::LogCapture log;
    GUtBugReportShow(FileEndingIn(".er"));
    for (const char* text : {"Illegal memory write at address 0x0\r\n", " : Bank the last error\n",
                             "Symbol: (anonymous namespace)::WriteToAddressZero()", "Ver: 1.1.10.0"}) {
        EXPECT_THAT(log.Text(), HasSubstr(text));
    }
    // The stack begins with the caller: the faulting function stands under "Symbol:" alone.
    EXPECT_THAT(log.Text(),
                HasSubstr("Call Stacks:\r\n    Main_ACrashLeavesAReportThatCanBeShownLater_Test::TestBody()::"));
    EXPECT_EQ(log.Text().find("WriteToAddressZero"), log.Text().rfind("WriteToAddressZero"));

    const std::string whole = platform::ReadFile(FileEndingIn(".er")).value();
    platform::WriteFile("cut", whole.substr(0, whole.size() / 2));
    EXPECT_FALSE(_GUtBugReport().Load("cut"));
}

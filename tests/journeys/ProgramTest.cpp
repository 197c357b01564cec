// The program as a process: the start token, the second instance, the log levels and a damaged install.
#include <gmock/gmock.h>

#include "platform/FileSystem.h"
#include "platform/InstanceLock.h"
#include "platform/Process.h"
#include "tests/support/Install.h"
#include "tests/support/Sandbox.h"

using namespace platform;
using testing::HasSubstr;

namespace {

struct Program : testing::Test {
    std::string output;

    Program() { test::InstallClient(); }

    static void Append(const char* file, const std::string& text) { WriteFile(file, *ReadFile(file) + text + '\n'); }

    int Run(std::vector<std::string> arguments = {}) {
        Process client({.program = test::BuildPath("bin/TezroGame"), .arguments = arguments, .outputFile = "out"});
        const int status = client.Wait();
        output = ReadFile("out").value_or("");
        return status;
    }

    static std::string LogFiles() {
        std::string names;
        const std::vector<DirectoryEntry> entries = ListDirectory("log").value();
        for (const DirectoryEntry& entry : entries) names += entry.name + ' ';
        return names;
    }
};

TEST_F(Program, HandsOverToTheLauncherUnlessItHasTheExactToken) {
    Append("globals.es", "options.forceupdate = true");
    EXPECT_EQ(Run(), 1);
    EXPECT_THAT(output, HasSubstr("../Launcher.exe cannot be started"));

    ASSERT_TRUE(CopyFile(FindProgram("true"), "../Launcher.exe"));
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"CK/DQWQ"}, {"ck/dqwq", ""}}) {
        EXPECT_EQ(Run(arguments), 0);
        EXPECT_FALSE(IsDirectory("log"));
    }

    const InstanceLock firstClient("TezroGame");
    EXPECT_EQ(Run({"ck/dqwq"}), 0);
    EXPECT_TRUE(IsDirectory("log"));
}

TEST_F(Program, ASecondClientEndsQuietly) {
    const InstanceLock firstClient("TezroGame");
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(output, "");

    // This one runs on, as far as it can without its script.
    Append("globals.es", "options.single = false");
    RemoveFile("ai/login.es");
    EXPECT_EQ(Run(), 1);
}

TEST_F(Program, NamesWhatIsMissingAndFails) {
    Append("globals.es", "options.loglevel = 1");
    test::RequireDisplay();
    RemoveFile("ui/login.cs");
    EXPECT_EQ(Run(), 1);
    EXPECT_THAT(output, HasSubstr("layout of the login screen"));

    RemoveFile("ai/login.es");
    EXPECT_EQ(Run(), 1);
    EXPECT_THAT(output, HasSubstr("ai/login.es"));
    EXPECT_THAT(LogFiles(), testing::ContainsRegex("TezroGame[0-9]+Er"));
    EXPECT_THAT(LogFiles(), testing::Not(testing::ContainsRegex("(^| )TezroGame[0-9]+(Wr[0-9]*)?\\.log")));

    RemoveFile("config/TezroGame.cfg");
    EXPECT_EQ(Run(), 255);
    EXPECT_THAT(output, HasSubstr("config/TezroGame"));
}

}  // namespace

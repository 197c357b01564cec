#include <gmock/gmock.h>

#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "tests/support/Sandbox.h"

using namespace platform;

namespace {

struct Launcher : testing::Test {
    int pid = 0;
    std::string output;

    void SetUp() override {
        ASSERT_TRUE(WriteFile("Updater.bin", "stale"));
        ASSERT_TRUE(CopyFile(test::BuildPath("bin/Repair.exe"), "Repair.exe"));
        // A client that prints its arguments.
        ASSERT_TRUE(CreateDirectories("client") && CopyFile(FindProgram("echo"), "client/TezroGame"));
    }

    int Run(std::vector<std::string> arguments) {
        Process launcher({.program = test::BuildPath("bin/Launcher.exe"), .arguments = arguments, .outputFile = "out"});
        pid = launcher.Id();
        const int status = launcher.Wait();
        output = ReadFile("out").value_or("");
        return status;
    }
};

}  // namespace

TEST_F(Launcher, HandsItsProcessToAFreshUpdater) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"-ID", "7", "-p", "abc"}, "-id 7 abc"},
        {{"-P", "abc", "-id"}, "-id 1000"},
        {{"-Id", "7", "-id", "9", "-p", "-ID"}, "-id 9 -ID"},
        {{"-p", std::string(300, 'x')}, "-id 1000 " + std::string(255, 'x')}};
    for (const auto& [arguments, passed] : cases) {
        EXPECT_EQ(Run(arguments), 0);
        EXPECT_EQ(output, std::to_string(pid) + ": ck/dqwq " + passed + "\nck/dqwq\n");
    }
}

TEST_F(Launcher, KeepsTheOldUpdaterWithoutARepairCopy) {
    RemoveFile("Repair.exe");
    EXPECT_NE(Run({}), 0);
    EXPECT_THAT(output, testing::HasSubstr("引导程序无法启动"));
    EXPECT_EQ(ReadFile("Updater.bin"), "stale");
}

TEST_F(Launcher, ReportsAnUpdaterThatDoesNotStart) {
    WriteFile("Repair.exe", "no program");
    EXPECT_NE(Run({}), 0);
    EXPECT_THAT(output, testing::HasSubstr("Unable to start Updater.bin"));
}

#include <thread>

#include <gtest/gtest.h>

#include "engine/basic/Log.h"
#include "engine/basic/Path.h"
#include "engine/basic/Scramble.h"
#include "engine/basic/Time.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"

using namespace X7;
using namespace std::chrono_literals;

namespace {

TEST(EngineLog, KeepsLongLinesOfSeveralThreadsWhole) {
    OpenLog();
    const std::string line(5000, 'x');
    {
        const std::jthread other([&] { Log("%s", line.c_str()); });
        Log("%s", line.c_str());
    }
    X7_ASSERT(line.empty(), "not empty");
    const std::string report = platform::ReadFile("engine.rep").value();
    EXPECT_TRUE(report.starts_with(line + " \n" + line + " \n[ASSERT]  not empty \n    "));
}

TEST(EngineClock, StepsOncePerUpdateAndCountsFrames) {
    platform::ManualClock clock;
    UpdateClock();
    const uint32_t start = GetTimeMs();
    for (int frame = 0; frame < 40; ++frame) {
        clock.Advance(17ms);
        UpdateClock();
        UpdateFrameRate();
    }
    clock.Advance(1s);
    EXPECT_NEAR(GetTimeMs() - start, 680, 1);
    EXPECT_NEAR(GetDeltaTime(), 0.017, 0.0011);
    EXPECT_EQ(GetFPS(), 60u);
}

TEST(Path, SplitsNames) {
    EXPECT_EQ(GetFileName("a/b\\c.txt"), "c.txt");
    EXPECT_EQ(GetFileName("a/\x81\\c"), "\x81\\c");
    EXPECT_EQ(GetDirectory("a/b/c"), "a/b/");
    EXPECT_EQ(GetDirectory("c"), "");
    EXPECT_EQ(GetExtension("dir.old/file"), "old/file");
    EXPECT_EQ(RemoveExtension("file.tar.gz"), "file.tar");
    EXPECT_EQ(RemoveExtension(".hidden"), ".hidden");
}

TEST(Path, LooksAtRegularFilesOnly) {
    platform::CreateDirectories("Data");
    platform::WriteFile("Data/Long", "\1\2\3\4\5");
    platform::WriteFile("Data/Short", "\1\2\3");
    EXPECT_FALSE(FileExists("Data"));
    EXPECT_EQ(ReadFileWord("data\\long"), 0x04030201u);
    EXPECT_EQ(ReadFileWord("Data/Short"), 0u);
}

TEST(Scramble, RepeatsItsKeyAndUndoesItself) {
    std::string data(8, '\0');
    ScrambleData(data.data(), data.size(), 0, 2);
    // The generator's first word for seed 0 is 88675226, which is 44 past a multiple of 94.
    EXPECT_EQ(data[0], '!' + 44);
    EXPECT_EQ(data.substr(0, 6), data.substr(2));
    ScrambleData(data.data(), data.size(), 0, 2);
    EXPECT_EQ(data, std::string(8, '\0'));
}

}  // namespace

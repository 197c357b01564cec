// The program as a process: the start token, the second instance, the log levels and a damaged install.
#include <chrono>
#include <cstdlib>
#include <set>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>

#include "platform/FileSystem.h"
#include "platform/InstanceLock.h"
#include "platform/Process.h"
#include "tests/support/Install.h"
#include "tests/support/Sandbox.h"

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct Program : testing::Test {
    std::string output;
    // The titles of the message boxes that the client showed, in order.
    std::vector<std::string> boxes;

    Program() { test::InstallClient(); }

    static void Append(const char* file, const std::string& text) { WriteFile(file, *ReadFile(file) + text + '\n'); }

    // Answers each box on the test's display, as a player would, and ends a client that runs on for a minute.
    int Run(std::vector<std::string> arguments = {}) {
        using namespace std::chrono;
        Process client({.program = test::BuildPath("bin/TezroGame"), .arguments = arguments, .outputFile = "out"});
        boxes.clear();
        std::set<std::string> shown;
        for (const auto deadline = steady_clock::now() + 60s; client.IsRunning() && steady_clock::now() < deadline;) {
            shown = AnswerBoxes(shown);
            std::this_thread::sleep_for(20ms);
        }
        EXPECT_FALSE(client.IsRunning()) << "The client still runs a minute after its start";
        client.Kill();
        output = ReadFile("out").value_or("");
        return client.Wait();
    }

    // Presses Return on every box, and notes the boxes that the last call did not see. Returns the boxes it saw.
    std::set<std::string> AnswerBoxes(const std::set<std::string>& seenBefore) {
        if (!std::getenv("DISPLAY")) return {};
        // Unlike the client's own window, a box has a title but no class.
        std::istringstream windows(Xdotool({"search", "--onlyvisible", "--maxdepth", "1", "--class", "^$"}));
        std::set<std::string> seen;
        for (std::string window; windows >> window;) {
            const std::string title = Xdotool({"getwindowname", window});
            if (title.empty()) continue;
            seen.insert(window);
            if (!seenBefore.contains(window)) boxes.push_back(title);
            Xdotool({"key", "--window", window, "Return"});
        }
        return seen;
    }

    // The output less its last line break, or nothing when xdotool fails, as it does for a window that has just gone.
    static std::string Xdotool(std::vector<std::string> arguments) {
        Process xdotool(
            {.program = FindProgram("xdotool"), .arguments = std::move(arguments), .outputFile = "xdotool.out"});
        if (xdotool.Wait() != 0) return {};
        std::string text = ReadFile("xdotool.out").value_or("");
        if (text.ends_with('\n')) text.pop_back();
        return text;
    }

    // The text of a box stands in the output. A display without the fonts for a box shows none, and the output says so.
    void ExpectTheBox(const std::string& title, const std::string& text) const {
        EXPECT_THAT(output, HasSubstr(title + ": " + text));
        if (output.find("The message box cannot be shown") == std::string::npos) {
            EXPECT_THAT(boxes, ElementsAre(title));
        } else {
            EXPECT_THAT(boxes, IsEmpty());
        }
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
    ExpectTheBox("TezroGame", "The layout of the login screen is missing or damaged.");

    RemoveFile("ai/login.es");
    EXPECT_EQ(Run(), 1);
    ExpectTheBox("TezroGame", "The window cannot be opened: there is no display with OpenGL, or ai/login.es");
    EXPECT_THAT(LogFiles(), testing::ContainsRegex("TezroGame[0-9]+Er"));
    EXPECT_THAT(LogFiles(), testing::Not(testing::ContainsRegex("(^| )TezroGame[0-9]+(Wr[0-9]*)?\\.log")));

    RemoveFile("config/TezroGame.cfg");
    EXPECT_EQ(Run(), 255);
    ExpectTheBox("GDsMain::GDsMain() error !!", "Load config file - config/TezroGame fail !!");
}

}  // namespace

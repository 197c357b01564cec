#include <thread>

#include <epoxy/gl.h>

#include "engine/basic/IEventReceiver.h"
#include "engine/basic/TreeNode.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "tests/engine/render/support/Screen.h"
#include "tests/support/Sandbox.h"

namespace X7 {
namespace {

using platform::Printf;
using testing::ElementsAre;
using Type = platform::Event::Type;

struct Recorder : IEventReceiver {
    std::vector<std::string> events;
    std::function<void()> onClose;

    bool Note(std::string event) {
        events.push_back(std::move(event));
        return true;
    }
    bool OnChar(char16_t character) override { return Note(Printf("char %X", character)); }
    bool OnKey(Vector2i, uint16_t key, bool down) override { return Note(Printf("%s %d", down ? "down" : "up", key)); }
    bool OnMouseMove(Vector2i to, Vector2i by) override {
        return Note(Printf("move %d %d by %d %d", to.x, to.y, by.x, by.y));
    }
    bool OnWheel(Vector2i at, float steps) override { return Note(Printf("wheel %g at %d %d", steps, at.x, at.y)); }
    void OnResize(Vector2i size) override { Note(Printf("size %d %d", size.x, size.y)); }
    bool OnClose() override {
        if (onClose) onClose();
        return Note("close");
    }
};

TreeNode WindowNode(const std::string& keys) {
    TreeNode node;
    EXPECT_TRUE(node.ParseText("Window\n{\n" + keys + "\n}\n"));
    return node;
}

class SystemWindow : public testing::Test {
protected:
    void SetUp() override {
        test::RequireDisplay();
        window.SetEventReceiver(&receiver);
        ASSERT_TRUE(window.Load(WindowNode("Title = \"Lobby\"\nSize = 400 300\nPosition = 20 10")));
        EXPECT_THAT(Take(), ElementsAre("size 400 300"));
    }

    std::vector<std::string> Take() { return std::exchange(receiver.events, {}); }

    // The events up to the given one.
    std::vector<std::string> Send(std::vector<std::string> command, const std::string& last) {
        EXPECT_TRUE(test::Xdotool(std::move(command)));
        EXPECT_TRUE(test::PumpUntil(window, [&] { return std::ranges::count(receiver.events, last) > 0; })) << last;
        return Take();
    }

    std::string Ask(const char* question) {
        platform::Process({.program = platform::FindProgram("xdotool"),
                           .arguments = {question, std::to_string(window.GetHandle())},
                           .outputFile = question})
            .Wait();
        return platform::ReadFile(question).value_or("");
    }

    Recorder receiver;
    SysWindow window;
};

TEST_F(SystemWindow, DeliversRealInputWithTheEngineCodes) {
    EXPECT_THAT(Send({"mousemove", "120", "60"}, "move 100 50 by 0 0"), testing::SizeIs(1));
    EXPECT_THAT(Send({"mousemove", "110", "65"}, "move 90 55 by -10 5"), testing::SizeIs(1));
    EXPECT_THAT(Send({"click", "1", "click", "3", "click", "2", "click", "8"}, "up 243"),
                ElementsAre("down 240", "up 240", "down 241", "up 241", "down 242", "up 242", "down 243", "up 243"));
    EXPECT_THAT(Send({"click", "4", "click", "5"}, "wheel -1 at 90 55"),
                ElementsAre("wheel 1 at 90 55", "wheel -1 at 90 55"));

    // A busy machine can hold a key long enough for it to repeat.
    std::vector<std::string> keys =
        Send({"keydown", "alt", "key", "Tab", "keyup", "alt", "key", "F10", "Return", "Delete", "Up"}, "up 200");
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    EXPECT_THAT(keys, ElementsAre("down 28", "up 28", "down 211", "up 211", "down 200", "up 200"));
    EXPECT_THAT(Send({"key", "a"}, "up 30"), testing::IsSupersetOf({"down 30", "char 61"}));
    test::Xdotool({"mousemove", "1000", "900"});
}

TEST_F(SystemWindow, LeavesComposedKeysToTheInputMethodAndAltToTheDesktop) {
    for (const platform::Event& event : std::initializer_list<platform::Event>{
             {.type = Type::Composition, .text = u"ni"},
             {.type = Type::Key, .scanCode = Key::Enter, .down = true},
             {.type = Type::Text, .text = u"你\t好"},
             {.type = Type::Key, .scanCode = Key::Enter, .down = true},
             {.type = Type::Key, .scanCode = Key::Enter, .down = false, .alt = true},
         }) {
        window.PostMessage(event);
    }
    window.PumpMessages();
    EXPECT_THAT(Take(), ElementsAre("up 28", "char 4F60", "char 597D", "down 28", "up 28"));
}

TEST_F(SystemWindow, FollowsItsSettersAndTheDesktop) {
    EXPECT_EQ(Ask("getwindowname"), "Lobby\n");
    window.SetTitle("大厅"_gbk);
    EXPECT_EQ(window.GetTitle(), "Lobby");

    EXPECT_TRUE(window.SetSize({400, 300}));
    EXPECT_TRUE(window.SetStyle(WindowStyle::FullScreen));
    EXPECT_THAT(Ask("getwindowgeometry"), testing::HasSubstr("1280x1024"));
    EXPECT_TRUE(window.SetSize({500, 200}));
    window.PumpMessages();
    EXPECT_EQ(window.GetPosition(), Vector2i(0, 0));
    EXPECT_TRUE(window.SetStyle(WindowStyle::Windowed));
    window.PumpMessages();
    EXPECT_EQ(window.GetPosition(), Vector2i(20, 10));
    EXPECT_THAT(Ask("getwindowgeometry"), testing::HasSubstr("500x200"));
    std::erase_if(receiver.events, [](const std::string& event) { return event.starts_with("move"); });
    EXPECT_THAT(Take(), ElementsAre("size 1280 1024", "size 500 200"));

    const std::string id = std::to_string(window.GetHandle());
    Send({"windowmove", id, "30", "40", "windowsize", id, "320", "240"}, "size 320 240");
    EXPECT_EQ(window.GetSize(), Vector2i(320, 240));
    EXPECT_EQ(window.GetPosition(), Vector2i(30, 40));

    EXPECT_FALSE(window.SetStyle(WindowStyle::Child));
    std::thread([&] { EXPECT_FALSE(window.SetSize({64, 64}) || window.SetPosition({1, 1})); }).join();
    EXPECT_EQ(window.GetSize(), Vector2i(320, 240));
}

TEST_F(SystemWindow, ANodeChangesOnlyWhatItNames) {
    EXPECT_FALSE(window.Load(WindowNode("Title = \"Other\"")));
    EXPECT_TRUE(window.Load(WindowNode("Size = 640 480")));
    EXPECT_EQ(window.GetStyle(), WindowStyle::Windowed);
    EXPECT_TRUE(window.Load(WindowNode("Full Screen = true")));

    TreeNode saved;
    ASSERT_TRUE(window.Save(saved));
    EXPECT_TRUE(saved.GetChild(0) ==
                WindowNode("Title = \"Lobby\"\nPosition = 20 10\nSize = 640 480\nFull Screen = true"));
    EXPECT_FALSE(SysWindow().Save(saved));
}

TEST_F(SystemWindow, ClosesOnlyWhenToldAndOpensAgain) {
    EXPECT_FALSE(window.Create("Second", 0, 0, 64, 64));
    window.PostMessage({.type = Type::Close});
    EXPECT_TRUE(window.PumpMessages());
    EXPECT_THAT(Take(), ElementsAre("close"));

    receiver.onClose = [&] { window.Close(); };
    window.PostMessage({.type = Type::Close});
    window.PostMessage({.type = Type::MouseButton, .down = true});
    EXPECT_FALSE(window.PumpMessages());
    EXPECT_THAT(Take(), ElementsAre("close"));
    EXPECT_EQ(window.GetStyle(), WindowStyle::Windowed);

    EXPECT_FALSE(window.Create("", 0, 0, 64, 64));
    EXPECT_TRUE(window.Create("Again", 0, 0, 64, 64));
    EXPECT_TRUE(window.PumpMessages());
}

TEST(GLWindow, IsMultisampledWhenThereIsSuchAPixelFormat) {
    test::Screen screen;
    for (const auto& [asked, granted] : {std::pair(4, 4), std::pair(999, 0)}) {
        screen.window.Close();
        ASSERT_TRUE(screen.window.Load(WindowNode(Printf("Title = \"Edges\"\nSample = %d", asked))));
        GLint samples = -1;
        glGetIntegerv(GL_SAMPLES, &samples);
        EXPECT_EQ(samples, granted);
        EXPECT_EQ(screen.graphics.GetViewport(), Vector2i(1024, 768));
    }
}

}  // namespace
}  // namespace X7

#include "engine/scene/Resource.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "tests/engine/scene/Kernel.h"

using namespace X7;
using namespace test;

namespace {

void WriteConfig(const std::string& name, const std::string& keys) {
    ASSERT_TRUE(platform::WriteFile(name + ".cs", "//X7A\nRoot {\n" + keys + "\n}"));
}

TEST_F(Kernel, RunsTheStepsOfAFrameInOrder) {
    const auto note = [&](const char* step, float again) {
        return UpdateList::Callback(this, [this, step, again] {
            ui.calls += step;
            return again;
        });
    };
    core.m_beforeScene.Add(note("before ", -1));
    core.m_afterScene.Add(note("after ", 10));
    core.m_afterUI.Add(note("late ", -1), 1);
    core.m_onFrame = {this, [&] { ui.calls += "frame "; }};
    AddProbe(scene, "")->onUpdate = {this, [&] { ui.calls += "scene "; }};
    core.OnResize({100, 100});
    core.OnResize({640, 480});
    Step();
    EXPECT_EQ(std::exchange(ui.calls, ""), "resize640 before scene after update frame render ");
    EXPECT_EQ(std::exchange(draws, ""), "Opaque Transparent Particle Glow Glare ");
    EXPECT_EQ(graphics.GetViewport(), Vector2i(640, 480));

    Step(0);
    EXPECT_EQ(std::exchange(ui.calls, ""), "frame render ");
    draws.clear();
    window.minimized = true;
    Step(2000);
    EXPECT_EQ(ui.calls + draws, "scene late ");
}

TEST_F(Kernel, OffersKeysToTheUiThenTheSlotThenItself) {
    std::vector<uint16_t> received;
    core.m_onKey = {this, [&](Vector2i, uint16_t key, bool) {
                        received.push_back(key);
                        return false;
                    }};
    EXPECT_TRUE(core.OnKey({}, Key::Enter, true));
    EXPECT_FALSE(core.OnKey({}, Key::Escape, false));
    core.OnKey({}, 300, true);
    EXPECT_EQ(received, (std::vector<uint16_t>{Key::Escape, 300}));
    EXPECT_TRUE(core.IsKeyDown(Key::Enter));
    EXPECT_FALSE(core.IsKeyDown(300) || core.IsKeyDown(300 - 256) || core.IsKeyDown(Key::Enter + 256));
    EXPECT_FALSE(core.OnClose());
    EXPECT_TRUE(Step());

    core.m_onKey.clear();
    core.OnKey({}, Key::Escape, false);
    EXPECT_FALSE(Step());
}

TEST_F(Kernel, ClearInsideATickLeavesNothingToDraw) {
    Probe* probe = AddProbe(scene, "a");
    eye = scene.AddChild(std::make_unique<Camera>());
    Step();
    probe->onUpdate = {this, [&] { core.Clear(); }};
    core.GetResource("kept");
    draws.clear();
    EXPECT_TRUE(Step());
    EXPECT_EQ(draws, "");
    EXPECT_TRUE(scene.GetRenderQueue().IsEmpty());
    EXPECT_EQ(core.GetResource("kept", false), nullptr);
}

TEST_F(Kernel, ClearInsideADrawEndsThePass) {
    AddProbe(scene, "a")->onDraw = {this, [&] { core.Clear(); }};
    AddProbe(scene, "b");
    AddProbe(scene, "c")->layer = 1;
    EXPECT_TRUE(Step());
    EXPECT_EQ(draws, "a");
}

TEST_F(Kernel, LoadStopsAtAFailingWindow) {
    String unknown;
    core.m_onConfigKey = {this, [&](const TreeNode& node) { unknown += node.GetName(); }};
    EXPECT_FALSE(core.Load(Tree("R { Mine = 1\n Resource\n Core { UI\n Window\n Skipped } Scene { Object = Late } }")));
    EXPECT_EQ(unknown, "Mine");
    EXPECT_EQ(ui.calls, "load ");
    EXPECT_EQ(scene.FindChild("Late"), nullptr);
    EXPECT_FALSE(core.LoadFile("missing"));
}

TEST_F(Kernel, SavesWhatIsSerializable) {
    WriteConfig("file", "Sleep = 0");
    ASSERT_TRUE(core.Load(Tree(R"(R {
        Resource = "Kept" { Source = "file" }
        Execute = "Kept"
        Serializable = false
        Resource = "Dropped" { Source = "file" }
        Execute = "Dropped"
    })")));
    core.WaitForLoaders();
    core.m_onConfigSave = {this, [](TreeNode& node) { node.AddChild("Mine"); }};
    TreeNode saved("Root");
    core.Save(saved);
    ASSERT_EQ(saved.GetChildCount(), 4u);
    EXPECT_TRUE(saved.GetChild(1) == Tree("Core { Resource = Kept { Source = file } Execute = Kept }"));
    EXPECT_EQ(saved.GetChild(3).GetName(), "Mine");
}

TEST_F(Kernel, ASceneWithChineseNamesAndAUrlReloadsFromBothForms) {
    const char* const url = "http://example.com/?a={1}";
    AddProbe(*AddProbe(scene, "大厅"_gbk), url, {1, 2, 3});
    TreeNode original("Root");
    core.Save(original);
    for (const char* name : {"lobby.cs", "lobby.bcs"}) {
        ASSERT_TRUE(core.SaveFile(name));
        core.Clear();
        ASSERT_TRUE(core.LoadFile(name));
        ASSERT_NE(scene.FindChild(url), nullptr);
        TreeNode reloaded("Root");
        core.Save(reloaded);
        EXPECT_TRUE(reloaded.GetChild(1) == original.GetChild(1)) << name;
    }
}

// Run this one with the "threads" preset too.
TEST_F(Kernel, LoadersFillTheSceneWhileFramesRun) {
    constexpr size_t kLoaders = 4;
    constexpr size_t kObjectsEach = 100;
    for (size_t loader = 0; loader < kLoaders; ++loader) {
        const std::string name = "part" + std::to_string(loader);
        std::string keys = "UI\n";
        for (size_t i = 0; i < kObjectsEach; ++i) {
            const std::string id = name + "_" + std::to_string(i);
            keys += "Resource = " + id + "\nGraphics { Thickness = 2.0 }\n";
            keys += "Scene { Object = Shared { Probe = " + id + " { Position = 0 10 0 } } }\n";
        }
        WriteConfig(name, keys);
    }
    WriteConfig("all", "Execute = part0\nExecute = part1\nExecute = part2\nExecute = part3");
    core.Execute(core.GetResource("all"));

    while (scene.GetRenderQueue().GetCount() < kLoaders * kObjectsEach) {
        ASSERT_TRUE(Step());
        TreeNode saved;
        core.Save(saved);
        std::this_thread::yield();
    }
    Step();
    EXPECT_EQ(String(ui.calls).Replace("load", "-"), kLoaders);
    EXPECT_NE(core.GetResource("part3_99", false), nullptr);
}

TEST_F(Kernel, ResourcesThatExecuteEachOtherRunOnce) {
    WriteConfig("ping", "UI\nResource = ping { Source = ping }\nExecute = ping\nExecute = pong");
    WriteConfig("pong", "UI\nExecute = ping");
    core.Load(Tree("R { Execute = ping\n Execute = missing }"));
    core.WaitForLoaders();
    EXPECT_EQ(ui.calls, "");
    Step(0);
    EXPECT_EQ(ui.calls, "load load render ");
}

TEST_F(Kernel, ClearWaitsForLoadersEvenFromInsideAHook) {
    WriteConfig("late", "UI\nScene { Object = Late }");
    AddProbe(scene, "")->onUpdate = {this, [&] {
                                         core.Execute(core.GetResource("late"));
                                         core.Clear();
                                     }};
    Step();
    ui.calls.clear();
    Step(0);
    EXPECT_EQ(ui.calls, "render ");
    EXPECT_TRUE(scene.GetChildren().IsEmpty());
}

TEST(KernelLife, ItsEndWaitsForLoaders) {
    WriteConfig("slow", "Sleep = 30\nScene { Marker = Last }");
    std::atomic<bool> reached = false;
    {
        Core core(nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(gCore, &core);
        core.GetScene()->RegisterFactory("Marker", {&core, [&] {
                                                        reached = true;
                                                        return std::make_unique<Object>();
                                                    }});
        core.Execute(core.GetResource("slow"));
        EXPECT_TRUE(core.Frame(nullptr));
    }
    EXPECT_TRUE(reached);
    EXPECT_EQ(gCore, nullptr);
}

}  // namespace

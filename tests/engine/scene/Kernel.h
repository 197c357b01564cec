// A kernel without a display, on a stepped clock, whose window, device and UI note what they are asked.
#pragma once

#include <thread>

#include <gtest/gtest.h>

#include "engine/basic/IUI.h"
#include "engine/basic/SysWindow.h"
#include "engine/basic/TreeNode.h"
#include "engine/render/GLGraphics.h"
#include "engine/render/ITechnique.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Core.h"
#include "engine/scene/Scene.h"
#include "platform/Clock.h"

namespace test {

inline X7::TreeNode Tree(std::string_view text) {
    X7::TreeNode root;
    EXPECT_TRUE(root.ParseText(text)) << text;
    return root;
}

struct OpenWindow : X7::SysWindow {
    bool PumpMessages() override { return !closed; }
    bool IsMinimized() const override { return minimized; }
    void Close() override { closed = true; }
    bool Load(const X7::TreeNode& node) override { return node.HasChildren(); }

    bool closed = false;
    bool minimized = false;
};

struct SpyGraphics : X7::GLGraphics {
    void SetLight(int index, const X7::ILight* light) override { lights[index] = light; }

    std::map<int, const X7::ILight*> lights;
};

struct SpyUI : X7::IUI {
    bool Update() override { return _Note("update"); }
    void Render() override { _Note("render"); }
    void Clear() override { _Note("clear"); }
    bool LoadUI(const X7::TreeNode&) override { return _Note("load"); }
    bool SaveUI(X7::TreeNode&) const override { return true; }
    X7::String GetText(int) const override { return {}; }
    void OnResize(X7::Vector2i size) override { _Note("resize" + std::to_string(size.x)); }
    bool OnKey(X7::Vector2i, uint16_t key, bool) override { return key == X7::Key::Enter; }

    std::string calls;

private:
    bool _Note(const std::string& call) {
        EXPECT_EQ(std::this_thread::get_id(), m_mainThread) << call;
        calls += call + ' ';
        return true;
    }

    std::thread::id m_mainThread = std::this_thread::get_id();
};

// Visible wherever the frustum reaches. It notes its draws, and runs callbacks in its update and its draw.
struct Probe : X7::Object {
    X7_OBJECT_CLASS("Probe", Object)

    void Update() override { onUpdate(); }

    bool Cull(X7::CullContext& context, bool parentVisible, bool) override {
        if (!parentVisible || !context.GetFrustum().ContainsSphere(GetAbsolutePosition(), 0)) return false;
        context.Enqueue(*this, GetAbsolutePosition(), layer, group);
        if (light) context.AddLight(*this, *light);
        return true;
    }

    int Draw(X7::IGraphics&, const X7::ITechnique& technique, bool) override {
        if (draws) *draws += GetName().View().empty() ? technique.GetName().Str() + ' ' : GetName().Str();
        onDraw();
        return 1;
    }

    void Pick(const X7::Vector3f& point, Object*& hit, float& bestDistance) override {
        const float distance = point.GetDistanceTo(GetAbsolutePosition());
        if (distance >= bestDistance) return;
        bestDistance = distance;
        hit = this;
    }

    int32_t layer = 0;
    uint32_t group = 0;
    const X7::ILight* light = nullptr;
    std::string* draws = nullptr;
    X7::Delegate<void()> onUpdate;
    X7::Delegate<void()> onDraw;
};

class Kernel : public testing::Test, public GUtWeakTarget {
protected:
    Kernel() {
        scene.RegisterFactory<Probe>();
        graphics.SetViewport({800, 600});
        Step();
        ui.calls.clear();
    }

    bool Step(int milliseconds = 16) {
        clock.Advance(std::chrono::milliseconds(milliseconds));
        return core.Frame(eye);
    }

    Probe* AddProbe(X7::Object& parent, const char* name, const X7::Vector3f& position = {0, 10, 0}) {
        Probe* const probe = parent.AddChild(std::make_unique<Probe>());
        probe->SetName(name);
        probe->SetRelativePosition(position);
        probe->draws = &draws;
        return probe;
    }

    platform::ManualClock clock;
    OpenWindow window;
    SpyGraphics graphics;
    SpyUI ui;
    X7::Core core{&window, &graphics, nullptr, &ui};
    X7::Scene& scene = *core.GetScene();
    X7::Camera defaultCamera;
    GUtWeak<X7::Camera> eye = &defaultCamera;
    std::string draws;
};

}  // namespace test

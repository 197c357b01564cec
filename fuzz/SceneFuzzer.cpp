// Loads any text as a template file, which may hold a scene too, then plays, draws, picks and saves what comes of it.
#include "engine/basic/SysWindow.h"
#include "engine/basic/TreeNode.h"
#include "engine/render/GLGraphics.h"
#include "engine/scene/Core.h"
#include "engine/scene/Emitter.h"
#include "engine/scene/Model.h"
#include "engine/scene/ModelInstance.h"
#include "engine/scene/Scene.h"
#include "platform/Clock.h"

using namespace X7;

namespace {

struct NoWindow : SysWindow {
    bool PumpMessages() override { return true; }
    bool IsMinimized() const override { return false; }
    bool Load(const TreeNode&) override { return true; }
};

// It has no context and reads no files. In the card's place it reads every vertex that an index names, so that the
// sanitizer sees a read out of bounds.
class ReadingGraphics : public GLGraphics {
public:
    bool AreVertexBuffersSupported() const override { return false; }
    bool ApplyMaterial(const IMaterial*) override { return true; }
    IShader* GetShader(std::string_view, bool) override { return nullptr; }
    ITexture* GetTexture(std::string_view name, bool) override { return CreateTexture(name); }
    IFont* GetFont(std::string_view, bool) override { return nullptr; }
    void DisableVertexAttributes() override { m_streams.clear(); }

    void SetVertexAttribute(Attribute attribute, const void* data, DataType, int, int stride) override {
        m_streams[attribute] = {static_cast<const volatile char*>(data), stride};
    }

    int DrawIndexed(const uint16_t* indices, PrimitiveType, int count) override {
        char sum = 0;
        for (const auto& [attribute, stream] : m_streams) {
            for (int i = 0; stream.data && i < count; ++i) sum ^= stream.data[(indices[i] + 1) * stream.stride - 1];
        }
        return sum & 1;
    }

private:
    struct Stream {
        const volatile char* data;
        int stride;
    };

    std::map<Attribute, Stream> m_streams;
};

struct Sparks : Emitter {
    X7_OBJECT_CLASS("sfx", Emitter)

    void InitParticle(Particle& particle) override { particle.mPos = GetAbsolutePosition(); }
    void UpdateParticle(Particle&) override {}
    void SetRenderStates(IGraphics&) override {}
};

// Sleeping is what that key is for.
bool Sleeps(const TreeNode& node) {
    for (const TreeNode& child : node.Children()) {
        if (child.GetName() == "Sleep" || Sleeps(child)) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (TreeNode root; !root.Parse(data, size, false) || Sleeps(root)) return 0;
    const std::string file = "//X7A\n" + std::string(data, data + size);

    static platform::ManualClock clock;
    NoWindow window;
    ReadingGraphics graphics;
    Core core(&window, &graphics, nullptr, nullptr);
    Scene& scene = *core.GetScene();
    scene.RegisterFactory<Sparks>();
    Model& model = *core.GetModel("Fuzzed");
    model.LoadFromMemory(file.data(), file.size());
    ModelInstance& instance = *scene.AddChild(std::make_unique<ModelInstance>());
    instance.SetModel(&model);
    instance.SetDebug(true);
    instance.SetFlag(Object::kPickable, true);

    for (const char* clip : {"A", "B", "A", "C"}) {
        model.PlayByName(clip);
        clock.Advance(std::chrono::milliseconds(300));
        core.Tick();
        core.SetCamera({0, -10, 0}, {}, {0.3f, 100, 180});
        core.RenderPasses();
        scene.PickObject({});
    }

    TreeNode saved("Root");
    core.Save(saved);
    model.SaveTree(saved);
    core.Load(saved, true);
    return 0;
}

// A prop with a pose. It plays its skeleton's clips in layers, where higher layers and newer clips take precedence, and
// draws its limbs deformed: by the material's shader when that takes the bones, else on the processor. All instances of
// a model share its pose.
#pragma once

#include <map>

#include "engine/basic/Delegate.h"
#include "engine/scene/ActiveAnimation.h"
#include "engine/scene/Pose.h"
#include "engine/scene/Prop.h"

namespace X7 {

class Model : public Prop {
public:
    static constexpr char kClassName[] = "Model";

    // Called after an update in which the clip began its own fade-out, and in which it ended. The time is 0.
    using Callback = Delegate<void(Model&, Animation&, float time)>;

    enum PlayResult { kNotPlayed, kStarted, kAlreadyPlaying };

    explicit Model(String name);

    const char* GetClassName() const override { return kClassName; }
    bool IsOfClass(const char* name) const override { return name == kClassName || Prop::IsOfClass(name); }

    // Tells models apart in the render queue.
    uint32_t GetSerial() const { return m_uSerial; }
    // The instances that show it. A model without any is not updated.
    int GetUserCount() const { return m_iUsers; }
    void AddUser() { ++m_iUsers; }
    void RemoveUser() { --m_iUsers; }

    // A clip that is playing already comes back to the front: its stop is taken back and the newer ones fade out.
    PlayResult Play(Animation* clip, Callback callback = nullptr);
    PlayResult PlayByName(std::string_view name, Callback callback = nullptr);
    // False when nothing was playing. With a fade the callback replaces the clip's own; without, neither is called.
    bool Stop(const Animation* clip, float fadeSeconds, const Callback& callback = nullptr);
    bool StopLayer(uint32_t layer, float fadeSeconds, const Callback& callback = nullptr);
    bool StopAll(float fadeSeconds, const Callback& callback = nullptr);
    // In seconds: 0 when the clip is not playing, and -1 when it will not end.
    float GetRemainingTime(const Animation* clip) const;
    bool IsAnimating() const;
    void SetSpeed(float factor) { m_fSpeed = factor; }
    const Pose& GetPose() const { return m_pose; }

    // The kernel calls it once per tick.
    void Update();
    int Draw(IGraphics& graphics, const ITechnique& technique) override;
    // The bones, while it is animating.
    int DrawDebug(IGraphics& graphics, const ITechnique& technique) override;

protected:
    void BindSkeleton() override;
    void UnbindSkeleton() override;

private:
    struct PlayingAnimation {
        ActiveAnimation state;
        Callback callback;
    };
    // Oldest first.
    using AnimationLayer = std::vector<PlayingAnimation>;

    struct Notification {
        Callback callback;
        Animation* clip;
    };

    static bool _Resume(AnimationLayer& layer, const Animation& clip);
    static bool _Stop(AnimationLayer& layer, const Animation* only, float fadeSeconds, const Callback& callback);
    static float _DropCovered(AnimationLayer& layer, std::vector<Notification>& notifications);
    void _AdvanceLayer(AnimationLayer& layer, float seconds, std::vector<Notification>& notifications);
    bool _Blend(const ActiveAnimation& state);

    const uint32_t m_uSerial;
    std::atomic<int> m_iUsers = 0;
    std::map<uint32_t, AnimationLayer, std::greater<>> m_layers;
    Pose m_pose;
    float m_fSpeed = 1.0f;
    uint32_t m_uLastUpdate;
};

}  // namespace X7

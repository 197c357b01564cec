// The playing of clips. Drawing is in ModelDraw.cpp.
#include "engine/scene/Model.h"

#include "engine/basic/Time.h"
#include "engine/scene/Skeleton.h"

namespace X7 {
namespace {

// For the clips in front of one that comes back, when that has no fade of its own.
constexpr float kDefaultFadeSeconds = 0.25f;
constexpr float kSecondsPerMs = 0.001f;

std::atomic<uint32_t> gLastSerial = 0;

}  // namespace

Model::Model(String name) : Prop(std::move(name)), m_uSerial(++gLastSerial), m_uLastUpdate(GetTimeMs()) {}

void Model::BindSkeleton() {
    UnbindSkeleton();
    if (!GetSkeleton()) return;
    GetSkeleton()->InvalidateTracks();
    m_pose = Pose(GetSkeleton()->GetBones());
}

void Model::UnbindSkeleton() {
    m_layers.clear();
    m_pose = {};
}

Model::PlayResult Model::Play(Animation* clip, Callback callback) {
    const SceneLock lock;
    if (!clip || !GetSkeleton()) return kNotPlayed;
    for (auto& [number, layer] : m_layers) {
        if (_Resume(layer, *clip)) return kAlreadyPlaying;
    }

    // One loop takes over from another in step with it, as a run from a walk.
    AnimationLayer& layer = m_layers[clip->GetLayer()];
    const bool inStep = clip->IsLooping() && !layer.empty() && layer.back().state.GetClip().IsLooping();
    layer.push_back({ActiveAnimation(*clip, inStep ? layer.back().state.GetSampleTime() : 0.0f), std::move(callback)});
    return kStarted;
}

Model::PlayResult Model::PlayByName(std::string_view name, Callback callback) {
    return Play(GetAnimation(name), std::move(callback));
}

// False when the clip is not in that layer.
bool Model::_Resume(AnimationLayer& layer, const Animation& clip) {
    auto entry = std::ranges::find(layer, &clip, [](const PlayingAnimation& each) { return &each.state.GetClip(); });
    if (entry == layer.end()) return false;
    entry->state.Resume();
    const float fade = clip.IsLooping() ? clip.GetDuration().x : clip.GetDuration().z;
    while (++entry != layer.end()) entry->state.Stop(fade > 0.0f ? fade : kDefaultFadeSeconds);
    return true;
}

// Stops that clip, or with null all of the layer's.
bool Model::_Stop(AnimationLayer& layer, const Animation* only, float fadeSeconds, const Callback& callback) {
    const auto isMeant = [only](const PlayingAnimation& entry) { return !only || &entry.state.GetClip() == only; };
    if (fadeSeconds == 0.0f) return std::erase_if(layer, isMeant) > 0;
    for (PlayingAnimation& entry : layer) {
        if (isMeant(entry) && entry.state.Stop(fadeSeconds)) entry.callback = callback;
    }
    return std::ranges::any_of(layer, isMeant);
}

bool Model::Stop(const Animation* clip, float fadeSeconds, const Callback& callback) {
    const SceneLock lock;
    for (auto& [number, layer] : m_layers) {
        if (clip && _Stop(layer, clip, fadeSeconds, callback)) return true;
    }
    return false;
}

bool Model::StopLayer(uint32_t layer, float fadeSeconds, const Callback& callback) {
    const SceneLock lock;
    const auto found = m_layers.find(layer);
    return found != m_layers.end() && _Stop(found->second, nullptr, fadeSeconds, callback);
}

bool Model::StopAll(float fadeSeconds, const Callback& callback) {
    const SceneLock lock;
    bool stopped = false;
    for (auto& [number, layer] : m_layers) stopped |= _Stop(layer, nullptr, fadeSeconds, callback);
    return stopped;
}

float Model::GetRemainingTime(const Animation* clip) const {
    const SceneLock lock;
    for (const auto& [number, layer] : m_layers) {
        for (const PlayingAnimation& entry : layer) {
            if (&entry.state.GetClip() != clip) continue;
            return clip->IsLooping() || m_fSpeed <= 0.0f ? -1.0f : entry.state.GetRemainingTime() / m_fSpeed;
        }
    }
    return 0.0f;
}

bool Model::IsAnimating() const {
    const SceneLock lock;
    return std::ranges::any_of(m_layers, [](const auto& numbered) { return !numbered.second.empty(); });
}

void Model::Update() {
    const SceneLock lock;
    const uint32_t now = GetTimeMs();
    const uint32_t elapsed = now - std::exchange(m_uLastUpdate, now);
    if (m_iUsers == 0) return;
    UpdateBounds();
    const float seconds = static_cast<float>(elapsed) * kSecondsPerMs * Abs(m_fSpeed);
    if (seconds == 0.0f || !IsAnimating()) return;

    std::vector<Notification> notifications;
    m_pose.BeginBlend();
    for (auto& [number, layer] : m_layers) _AdvanceLayer(layer, seconds, notifications);
    m_pose.EndBlend();

    // A callback may play, stop, or clear the kernel.
    const GUtWeak<Model> self = this;
    for (auto each = notifications.rbegin(); self && each != notifications.rend(); ++each)
        each->callback(*this, *each->clip, 0.0f);
}

// Ends the clips that newer ones hide completely. Returns the length of the others, blended by their weights.
float Model::_DropCovered(AnimationLayer& layer, std::vector<Notification>& notifications) {
    float uncovered = 1.0f;
    float length = 0.0f;
    for (size_t i = layer.size(); i-- > 0;) {
        const ActiveAnimation& state = layer[i].state;
        if (uncovered > 0.0f) {
            length = std::lerp(length, state.GetLength(), uncovered);
            uncovered -= state.GetWeight();
        } else {
            notifications.push_back({layer[i].callback, &state.GetClip()});
            layer.erase(layer.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return length;
}

void Model::_AdvanceLayer(AnimationLayer& layer, float seconds, std::vector<Notification>& notifications) {
    const float blendedLength = _DropCovered(layer, notifications);
    bool filled = false;
    for (size_t i = layer.size(); !filled && i-- > 0;) {
        ActiveAnimation& state = layer[i].state;
        const bool wasFadingOut = state.IsFadingOut();
        // All go through the same share of their lengths, which keeps cycles of different lengths in step.
        const bool hasLength = state.GetLength() > 0.0f && blendedLength > 0.0f;
        state.Advance(hasLength ? seconds * state.GetLength() / blendedLength : seconds);
        filled = _Blend(state);

        if (!state.IsActive() || (state.IsFadingOut() && !wasFadingOut))
            notifications.push_back({layer[i].callback, &state.GetClip()});
        if (!state.IsActive()) layer.erase(layer.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool Model::_Blend(const ActiveAnimation& state) {
    if (state.GetWeight() <= 0.0f) return false;
    Animation& clip = state.GetClip();
    if (clip.NeedsBuild()) clip.BuildTracks(GetSkeleton()->GetBones());
    return m_pose.Blend(clip, state.GetSampleTime(), state.GetWeight());
}

}  // namespace X7

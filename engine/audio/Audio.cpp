#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundInstance.h"
#include "engine/basic/Log.h"
#include "platform/FileSystem.h"
#include "platform/Gbk.h"

namespace X7 {
namespace {

constexpr std::string_view kExtension = ".ogg";

// The same for every spelling of one file's name.
std::string KeyOf(std::string_view name) {
    std::string key = platform::gbk::ToLower(name);
    platform::gbk::Replace(key, "\\", "/");
    if (key.ends_with(kExtension)) key.resize(key.size() - kExtension.size());
    return key;
}

std::optional<SoundClip> LoadClip(const std::string& name) {
    std::optional<std::string> bytes = platform::ReadFile(name);
    if (!bytes) bytes = platform::ReadFile(name + std::string(kExtension));
    if (!bytes) {
        Log("Cannot open the sound %s", name.c_str());
        return std::nullopt;
    }
    std::optional<SoundClip> clip = SoundClip::FromOgg(std::move(*bytes));
    if (!clip) Log("The sound %s is damaged, or not mono or stereo Ogg Vorbis", name.c_str());
    return clip;
}

}  // namespace

class Audio::Sound final : public ISound {
public:
    Sound(Audio& audio, std::string_view name, SoundClip clip)
        : m_audio(audio), m_strName(name), m_clip(std::move(clip)) {}

    const std::string& GetName() const override { return m_strName; }
    float GetDuration() const override { return m_clip.seconds; }

    ISoundInstance* Play(int layer, float fadeInSeconds, bool repeat, bool autoDestroy) override {
        auto instance =
            std::make_unique<SoundInstance>(m_audio, m_clip, SoundInstance::Settings{layer, repeat, autoDestroy});
        const std::lock_guard lock(m_audio.m_mutex);
        instance->Start(fadeInSeconds);
        return m_audio.m_aInstances.emplace_back(std::move(instance)).get();
    }

private:
    Audio& m_audio;
    std::string m_strName;
    SoundClip m_clip;
};

Audio::Audio() : Audio(AudioDevice::Adopt(alcOpenDevice(nullptr))) {}

Audio::Audio(std::unique_ptr<AudioDevice> device) : m_pDevice(std::move(device)) {
    if (!m_pDevice) Log("There is no sound device; the game stays silent");
}

Audio::~Audio() = default;

void Audio::Update() {
    const std::lock_guard lock(m_mutex);
    for (const auto& instance : m_aInstances) instance->Update();
    _DropDisposable();
}

void Audio::ReleaseAll() {
    const std::lock_guard lock(m_mutex);
    for (const auto& instance : m_aInstances) instance->Detach();
    _DropDisposable();
    m_sounds.clear();
}

ISound* Audio::GetSound(std::string_view name, bool load) {
    const std::string key = KeyOf(name);
    if (ISound* known = _FindSound(key); known || !load || name.empty()) return known;

    // Decoding happens outside the lock, so that a loader thread does not hold up the frame.
    std::optional<SoundClip> clip = LoadClip(std::string(name));
    if (!clip) return nullptr;
    auto sound = std::make_unique<Sound>(*this, name, std::move(*clip));
    const std::lock_guard lock(m_mutex);
    return m_sounds.try_emplace(key, std::move(sound)).first->second.get();
}

void Audio::SetLayerVolume(int layer, float volume, float fadeSeconds) {
    const std::lock_guard lock(m_mutex);
    m_layers[layer].FadeTo(volume, fadeSeconds);
    for (const auto& instance : m_aInstances) instance->ApplyGain();
}

float Audio::GetLayerVolume(int layer) const {
    const std::lock_guard lock(m_mutex);
    return _FindLayer(layer).GetTarget();
}

ISound* Audio::_FindSound(const std::string& key) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_sounds.find(key);
    return found != m_sounds.end() ? found->second.get() : nullptr;
}

Fader Audio::_FindLayer(int layer) const {
    const auto found = m_layers.find(layer);
    return found != m_layers.end() ? found->second : Fader();
}

void Audio::_Destroy(const SoundInstance& instance) {
    const std::lock_guard lock(m_mutex);
    const auto found = std::ranges::find(m_aInstances, &instance, &std::unique_ptr<SoundInstance>::get);
    m_aInstances.erase(found);
}

void Audio::_DropDisposable() {
    std::erase_if(m_aInstances, [](const auto& instance) { return instance->IsDisposable(); });
}

}  // namespace X7

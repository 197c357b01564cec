// The audio object: the sound device, the loaded sounds, their instances and the layers' volumes. Without a device
// everything works alike, in silence.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/Fader.h"
#include "engine/audio/IAudio.h"

namespace X7 {

class AudioDevice;
class SoundInstance;

class Audio final : public IAudio {
public:
    // On the system's default device.
    Audio();
    explicit Audio(std::unique_ptr<AudioDevice> device);
    ~Audio() override;

    bool HasDevice() const { return m_pDevice != nullptr; }
    void Release() { ReleaseAll(); }

    void Update() override;
    void ReleaseAll() override;
    ISound* GetSound(std::string_view name, bool load = true) override;
    void SetLayerVolume(int layer, float volume, float fadeSeconds = 0) override;
    float GetLayerVolume(int layer) const override;

private:
    class Sound;
    friend class SoundInstance;

    ISound* _FindSound(const std::string& key) const;
    Fader _FindLayer(int layer) const;
    void _Destroy(const SoundInstance& instance);
    void _DropDisposable();

    // Guards the instances' state too.
    mutable std::mutex m_mutex;
    // Each of these needs those before it until it is destroyed.
    std::unique_ptr<AudioDevice> m_pDevice;
    std::map<int, Fader> m_layers;
    std::map<std::string, std::unique_ptr<Sound>> m_sounds;
    std::vector<std::unique_ptr<SoundInstance>> m_aInstances;
};

}  // namespace X7

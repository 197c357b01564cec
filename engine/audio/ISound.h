// A loaded sound file, owned by the audio object until its ReleaseAll: keep it in a GUtWeak.
#pragma once

#include <string>

#include "engine/audio/ISoundInstance.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

// Each layer has a volume of its own. Data files and scripts name layers by number, and may use further ones.
namespace SoundLayer {
inline constexpr int UI = 0;
inline constexpr int Dubbing = 1;
inline constexpr int Background = 2;
}  // namespace SoundLayer

class ISound : public GUtWeakTarget {
public:
    ~ISound() override = default;

    virtual const std::string& GetName() const = 0;
    // In seconds.
    virtual float GetDuration() const = 0;

    // Starts a new two-dimensional instance; never null. With `autoDestroy` it is deleted once it has ended or was
    // stopped. Without, it stays valid until its holder calls DestroySelf.
    virtual ISoundInstance* Play(int layer = SoundLayer::UI, float fadeInSeconds = 0, bool repeat = false,
                                 bool autoDestroy = true) = 0;
};

}  // namespace X7

// The sound device as the kernel, the UI, the scene and scripts see it. Every operation of these interfaces may be
// called from a loader thread.
#pragma once

#include <string_view>

#include "engine/audio/ISound.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class IAudio : public GUtWeakTarget {
public:
    ~IAudio() override = default;

    // Advances sounds and fades by the time since the last call. The kernel calls it once per tick.
    virtual void Update() = 0;

    // Deletes every sound and silences every instance. An instance that has a holder stays valid, and mute.
    virtual void ReleaseAll() = 0;

    // The sound of that file name; ".ogg" may be left out. With `load`, an unknown name is read from its file. Null
    // when there is none; a missing or damaged file is logged.
    virtual ISound* GetSound(std::string_view name, bool load = true) = 0;

    // Volumes run from 0 to 1 and start at 1. The getter gives the volume that the layer has or is fading to.
    virtual void SetLayerVolume(int layer, float volume, float fadeSeconds = 0) = 0;
    virtual float GetLayerVolume(int layer) const = 0;
};

}  // namespace X7

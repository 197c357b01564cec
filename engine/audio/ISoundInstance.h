// One playing of a sound. It belongs to the audio object and ends with it at the latest: keep it in a GUtWeak.
#pragma once

#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class ISoundInstance : public GUtWeakTarget {
public:
    ~ISoundInstance() override = default;

    // Silences and deletes the instance.
    virtual void DestroySelf() = 0;

    // Starts an ended or stopped instance from its beginning, and takes back a fade-out that is under way.
    virtual void Play() = 0;
    // Asking again does not prolong a fade-out.
    virtual void Stop(float fadeSeconds = 0) = 0;
    // True during a fade-out too.
    virtual bool IsPlaying() const = 0;

    // From 0 to 1. The getter gives the volume that the instance has or is fading to.
    virtual void SetVolume(float volume, float fadeSeconds = 0) = 0;
    virtual float GetVolume() const = 0;
};

}  // namespace X7

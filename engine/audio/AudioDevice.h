// An open OpenAL device with its context. A process has at most one at a time, and every Voice plays on it.
#pragma once

#include <memory>

#include <AL/alc.h>

namespace X7 {

class AudioDevice {
public:
    // Takes the device over and gives it a context with these attributes. Null when either is not to be had.
    static std::unique_ptr<AudioDevice> Adopt(ALCdevice* device, const ALCint* attributes = nullptr);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    explicit AudioDevice(ALCdevice* device) : m_pDevice(device) {}

    ALCdevice* m_pDevice;
    ALCcontext* m_pContext = nullptr;
};

}  // namespace X7

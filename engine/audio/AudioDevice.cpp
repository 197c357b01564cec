#include "engine/audio/AudioDevice.h"

namespace X7 {

std::unique_ptr<AudioDevice> AudioDevice::Adopt(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    std::unique_ptr<AudioDevice> opened(new AudioDevice(device));
    opened->m_pContext = alcCreateContext(device, attributes);
    if (!opened->m_pContext || !alcMakeContextCurrent(opened->m_pContext)) return nullptr;
    return opened;
}

AudioDevice::~AudioDevice() {
    if (m_pContext) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_pContext);
    }
    alcCloseDevice(m_pDevice);
}

}  // namespace X7

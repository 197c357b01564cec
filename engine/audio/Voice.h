// A clip on its way to the sound device: one OpenAL source, from the start of the clip until the voice is deleted.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/SoundClip.h"

namespace X7 {

class Voice {
public:
    // Null when the device has no source to spare. The clip must outlive the voice.
    static std::unique_ptr<Voice> Start(const SoundClip& clip, bool repeat, float gain);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void SetGain(float gain);
    // Keeps a stream supplied. False once the clip has ended.
    bool Update();

private:
    Voice(unsigned source, bool repeat) : m_iSource(source), m_bRepeat(repeat) {}

    bool _QueueNextPiece(unsigned buffer);

    unsigned m_iSource;
    bool m_bRepeat;
    std::vector<unsigned> m_aBuffers;
    std::vector<unsigned> m_aIdleBuffers;
    std::unique_ptr<OggReader> m_pStream;
};

}  // namespace X7

#include "engine/audio/Voice.h"

#include <AL/al.h>

namespace X7 {
namespace {

// Small pieces keep the cost of a tick low; many of them carry the music over a stage that is slow to load.
constexpr float kPieceSeconds = 0.25f;
constexpr size_t kPieceCount = 16;

ALint GetInt(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

void Queue(ALuint source, ALuint buffer, SoundFormat format, const std::vector<int16_t>& samples) {
    alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), format.framesPerSecond);
    alSourceQueueBuffers(source, 1, &buffer);
}

}  // namespace

std::unique_ptr<Voice> Voice::Start(const SoundClip& clip, bool repeat, float gain) {
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return nullptr;

    std::unique_ptr<Voice> voice(new Voice(source, repeat));
    voice->m_aBuffers.resize(clip.IsStreamed() ? kPieceCount : 1);
    alGenBuffers(static_cast<ALsizei>(voice->m_aBuffers.size()), voice->m_aBuffers.data());
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    voice->SetGain(gain);
    if (clip.IsStreamed()) {
        voice->m_pStream = OggReader::Open(clip.compressed);
        voice->m_aIdleBuffers = voice->m_aBuffers;
        voice->Update();
    } else {
        Queue(source, voice->m_aBuffers[0], clip.format, clip.samples);
        alSourcei(source, AL_LOOPING, repeat);
        alSourcePlay(source);
    }
    return voice;
}

Voice::~Voice() {
    alDeleteSources(1, &m_iSource);
    alDeleteBuffers(static_cast<ALsizei>(m_aBuffers.size()), m_aBuffers.data());
}

void Voice::SetGain(float gain) {
    alSourcef(m_iSource, AL_GAIN, gain);
}

bool Voice::Update() {
    // Read first: a source that runs dry later in this call must not be restarted with pieces that it has played.
    const bool playing = GetInt(m_iSource, AL_SOURCE_STATE) == AL_PLAYING;
    if (!m_pStream) return playing;

    for (int played = GetInt(m_iSource, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(m_iSource, 1, &m_aIdleBuffers.emplace_back());
    }
    while (!m_aIdleBuffers.empty() && _QueueNextPiece(m_aIdleBuffers.back())) m_aIdleBuffers.pop_back();

    if (playing) return true;
    if (GetInt(m_iSource, AL_BUFFERS_QUEUED) == 0) return false;
    alSourcePlay(m_iSource);
    return true;
}

bool Voice::_QueueNextPiece(unsigned buffer) {
    std::vector<int16_t> samples = m_pStream->Read(kPieceSeconds);
    if (samples.empty() && m_bRepeat && m_pStream->Rewind()) samples = m_pStream->Read(kPieceSeconds);
    if (samples.empty()) return false;
    Queue(m_iSource, buffer, m_pStream->GetFormat(), samples);
    return true;
}

}  // namespace X7

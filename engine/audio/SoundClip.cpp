#include "engine/audio/SoundClip.h"

namespace X7 {

std::optional<SoundClip> SoundClip::FromOgg(std::string bytes) {
    constexpr float kProbeSeconds = 0.05f;
    std::unique_ptr<OggReader> reader = OggReader::Open(bytes);
    if (!reader) return std::nullopt;

    SoundClip clip{reader->GetFormat(), reader->GetSeconds()};
    const bool streamed = clip.seconds > kLongestDecodedSeconds;
    std::vector<int16_t> samples = reader->Read(streamed ? kProbeSeconds : clip.seconds + kProbeSeconds);
    if (samples.empty()) return std::nullopt;

    reader.reset();
    if (streamed) {
        clip.compressed = std::move(bytes);
    } else {
        const size_t frames = samples.size() / clip.format.channels;
        clip.seconds = static_cast<float>(frames) / clip.format.framesPerSecond;
        clip.samples = std::move(samples);
    }
    return clip;
}

}  // namespace X7

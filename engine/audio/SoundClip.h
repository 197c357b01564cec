// The content of a sound file. A short one is decoded at once; music stays compressed and is decoded as it plays.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/OggReader.h"

namespace X7 {

struct SoundClip {
    static constexpr float kLongestDecodedSeconds = 5;

    // Nothing when the bytes hold no sound that can be played.
    static std::optional<SoundClip> FromOgg(std::string bytes);

    bool IsStreamed() const { return samples.empty(); }

    SoundFormat format;
    float seconds = 0;
    // Only one of the two is filled.
    std::vector<int16_t> samples;
    std::string compressed;
};

}  // namespace X7

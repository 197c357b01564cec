// Any bytes as a sound file: loaded and, where they would be streamed, read and rewound.
#include <cstdlib>

#include "engine/audio/SoundClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto clip = X7::SoundClip::FromOgg(std::string(reinterpret_cast<const char*>(data), size));
    if (!clip) return 0;
    if (clip->samples.size() % clip->format.channels != 0) std::abort();
    if (!clip->IsStreamed()) return 0;

    const auto reader = X7::OggReader::Open(clip->compressed);
    reader->Read(X7::SoundClip::kLongestDecodedSeconds * 2);
    reader->Rewind();
    reader->Read(1);
    return 0;
}

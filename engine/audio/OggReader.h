// Decodes Ogg Vorbis from memory into 16-bit samples, a piece at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct OggVorbis_File;

namespace X7 {

struct SoundFormat {
    int channels = 0;
    int framesPerSecond = 0;

    bool operator==(const SoundFormat&) const = default;
};

class OggReader {
public:
    // Null unless the bytes are mono or stereo Ogg Vorbis. They must outlive the reader.
    static std::unique_ptr<OggReader> Open(std::string_view bytes);
    ~OggReader();
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;

    SoundFormat GetFormat() const { return m_format; }
    // The length that the file claims.
    float GetSeconds() const;

    // The next samples, channels interleaved. Fewer than asked for at the end, at damage and where the format changes.
    std::vector<int16_t> Read(float seconds);
    bool Rewind();

private:
    explicit OggReader(std::string_view bytes);

    static size_t _ReadBytes(void* buffer, size_t size, size_t count, void* self);
    static int _Seek(void* self, int64_t offset, int origin);
    static long _Tell(void* self);
    SoundFormat _CurrentFormat() const;

    std::string_view m_bytes;
    size_t m_iPosition = 0;
    std::unique_ptr<OggVorbis_File> m_pFile;
    SoundFormat m_format;
    bool m_bEnded = false;
};

}  // namespace X7

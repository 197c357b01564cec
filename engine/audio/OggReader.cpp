#include "engine/audio/OggReader.h"

#include <algorithm>
#include <bit>
#include <cstdio>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace X7 {
namespace {

constexpr int kMaxChannels = 2;
constexpr int kMinFramesPerSecond = 1000;
constexpr int kMaxFramesPerSecond = 192000;

}  // namespace

OggReader::OggReader(std::string_view bytes) : m_bytes(bytes), m_pFile(std::make_unique<OggVorbis_File>()) {}

OggReader::~OggReader() {
    ov_clear(m_pFile.get());
}

std::unique_ptr<OggReader> OggReader::Open(std::string_view bytes) {
    std::unique_ptr<OggReader> reader(new OggReader(bytes));
    const ov_callbacks callbacks{_ReadBytes, _Seek, nullptr, _Tell};
    if (ov_open_callbacks(reader.get(), reader->m_pFile.get(), nullptr, 0, callbacks) != 0) return nullptr;

    const SoundFormat format = reader->m_format = reader->_CurrentFormat();
    const bool playable = format.channels >= 1 && format.channels <= kMaxChannels &&
                          format.framesPerSecond >= kMinFramesPerSecond &&
                          format.framesPerSecond <= kMaxFramesPerSecond;
    return playable ? std::move(reader) : nullptr;
}

float OggReader::GetSeconds() const {
    return static_cast<float>(std::max(ov_time_total(m_pFile.get(), -1), 0.0));
}

std::vector<int16_t> OggReader::Read(float seconds) {
    constexpr int kBigEndian = std::endian::native == std::endian::big;
    constexpr int kSigned = 1;
    std::vector<int16_t> samples(static_cast<size_t>(seconds * m_format.framesPerSecond) * m_format.channels);
    size_t filled = 0;
    while (filled < samples.size() && !m_bEnded) {
        const int room = static_cast<int>((samples.size() - filled) * sizeof(int16_t));
        const long read = ov_read(m_pFile.get(), reinterpret_cast<char*>(&samples[filled]), room, kBigEndian,
                                  sizeof(int16_t), kSigned, nullptr);
        if (read == OV_HOLE) continue;
        m_bEnded = read <= 0 || _CurrentFormat() != m_format;
        if (!m_bEnded) filled += read / sizeof(int16_t);
    }
    samples.resize(filled);
    return samples;
}

bool OggReader::Rewind() {
    m_bEnded = ov_raw_seek(m_pFile.get(), 0) != 0;
    return !m_bEnded;
}

SoundFormat OggReader::_CurrentFormat() const {
    const vorbis_info* info = ov_info(m_pFile.get(), -1);
    return info ? SoundFormat{info->channels, static_cast<int>(info->rate)} : SoundFormat();
}

size_t OggReader::_ReadBytes(void* buffer, size_t size, size_t count, void* self) {
    auto& reader = *static_cast<OggReader*>(self);
    const size_t copied = reader.m_bytes.copy(static_cast<char*>(buffer), size * count, reader.m_iPosition);
    reader.m_iPosition += copied;
    return copied / size;
}

int OggReader::_Seek(void* self, int64_t offset, int origin) {
    auto& reader = *static_cast<OggReader*>(self);
    const auto size = static_cast<int64_t>(reader.m_bytes.size());
    const int64_t start = origin == SEEK_SET ? 0 : origin == SEEK_END ? size : _Tell(self);
    if (offset < -start || offset > size - start) return -1;
    reader.m_iPosition = start + offset;
    return 0;
}

long OggReader::_Tell(void* self) {
    return static_cast<long>(static_cast<OggReader*>(self)->m_iPosition);
}

}  // namespace X7

// The compressed blocks of a GUtFile.
#include <zlib.h>

#include "zumi/Utility/GUtFile.h"
#include "zumi/Utility/GUtLog.h"

namespace {

// A writer that flushes now and then gives back a buffer larger than this.
constexpr size_t kKeptCapacity = 16384;
// No deflate stream expands further than this.
constexpr uint64_t kMaxExpansion = 1032;

bool FailToPrepare(const char* text) {
    debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "GUtFile::_InitCompressData() error !", "%s", text);
    return false;
}

Bytef* BytesOf(std::string& buffer) {
    return reinterpret_cast<Bytef*>(buffer.data());
}

}  // namespace

bool GUtFile::SetCompress(bool on) {
    const _SetCriticalSection lock(m_lock);
    if (Has(MODE_TEXT) || !IsOpen()) return false;
    if (on == Has(MODE_COMPRESS)) return true;
    if (on) {
        m_iMode |= MODE_COMPRESS;
        return GUtCheck(_InitCompressData(), "bInitCompressOK");
    }
    const bool written = GUtCheck(_CompressData(true), "bCompressOK");
    m_iMode &= ~MODE_COMPRESS;
    return written;
}

bool GUtFile::_InitCompressData() {
    if (!Has(MODE_COMPRESS)) return true;
    if (!IsBinary()) {
        m_iMode &= ~MODE_COMPRESS;
        return FailToPrepare("Compress mode must with binary mode !");
    }
    m_block.clear();
    m_nBlockPos = 0;
    if (Has(MODE_WRITE) || ReadBlock()) return true;
    m_bFailed = true;
    return false;
}

bool GUtFile::ReadBlock() {
    uint32_t packedSize = 0;
    ReadStream(&packedSize, sizeof packedSize);
    const bool plausible = GUtCheck(packedSize < kBlockSizeLimit,
                                    "ulSrcSize < 100000000 && \"data too huge!! perhaps the data is wrong !!\"");
    std::string packed(plausible && packedSize <= BytesLeftInStream() ? packedSize : 0, '\0');
    uint32_t size = 0;
    if (packed.empty() || ReadStream(packed.data(), packedSize) != packedSize ||
        ReadStream(&size, sizeof size) != sizeof size) {
        return FailToPrepare("read src. buffer fail !");
    }
    if (size >= kBlockSizeLimit || size > packedSize * kMaxExpansion) return FailToPrepare("Uncompress Data fail !");

    std::string block(size, '\0');
    uLongf unpackedSize = size;
    if (uncompress(BytesOf(block), &unpackedSize, BytesOf(packed), packedSize) != Z_OK) {
        return FailToPrepare("Uncompress Data fail !");
    }
    if (!GUtCheck(unpackedSize == size, "m_ulBufSize == ulDestSize")) {
        return FailToPrepare("Uncompress Data inconsistant !!");
    }
    m_block = std::move(block);
    return true;
}

bool GUtFile::_CompressData(bool final) {
    if (!Has(MODE_COMPRESS | MODE_WRITE) || m_block.empty()) return true;

    uLongf packedSize = compressBound(m_block.size());
    std::string packed(packedSize, '\0');
    if (m_block.size() >= kBlockSizeLimit ||
        compress2(BytesOf(packed), &packedSize, BytesOf(m_block), m_block.size(), m_iLevel) != Z_OK) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "GUtFile::_CompressData() error !", "Compress Data fail !");
        return false;
    }

    const auto writeSize = [this](uint32_t size) { return WriteStream(&size, sizeof size) == sizeof size; };
    const bool written =
        writeSize(packedSize) && WriteStream(packed.data(), packedSize) == packedSize && writeSize(m_block.size());
    m_block.clear();
    m_nBlockPos = 0;
    if (final || m_block.capacity() > kKeptCapacity) m_block.shrink_to_fit();
    return written;
}

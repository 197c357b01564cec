// The buffer and its raw bits. The encodings of values are in GUtMemoryStreamValues.cpp.
#include "zumi/Utility/GUtMemoryStream.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "zumi/Utility/GUtLog.h"

namespace {

// Sizes in bits are handed out as int.
constexpr int kMaxByteSize = std::numeric_limits<int>::max() / 8;

bool CheckWithBox(bool condition, const char* boxText, const char* expression) {
    if (!condition) debug_out.DisplayMsg(kShowBox, "Assertion Info.", "%s", boxText);
    return GUtCheck(condition, expression);
}

}  // namespace

GUtMemoryStream::GUtMemoryStream(int byteSize) : GUtStream(STREAM_MEMORY) {
    if (byteSize < 0) debug_out << "GUtMemoryStream: creating a bitstream with size < 0\n";
    SetBufferSize(byteSize);
}

GUtMemoryStream::GUtMemoryStream(std::span<const uint8_t> bytes) : GUtMemoryStream(static_cast<int>(bytes.size())) {
    m_nUsedBits = m_nCapacity;
    std::copy_n(bytes.begin(), GetByteSize(), m_pcBuf);
}

GUtMemoryStream::GUtMemoryStream(void* buffer, int byteSize, uint32_t position, uint32_t usedBits)
    : GUtStream(STREAM_MEMORY) {
    TakeBuffer(buffer, byteSize, position, usedBits,
               R"("GUtMemoryStream::GUtMemoryStream(): Attaching a stream with buffer NULL\n")",
               R"("GUtMemoryStream::GUtMemoryStream(): Byte size must > 0\n")");
}

GUtMemoryStream::GUtMemoryStream(GUtMemoryStream&& other) noexcept : GUtStream(STREAM_MEMORY) {
    *this = std::move(other);
}

GUtMemoryStream& GUtMemoryStream::operator=(GUtMemoryStream&& other) noexcept {
    GUtStream::operator=(other);
    m_nPosInBit = std::exchange(other.m_nPosInBit, 0);
    m_nUsedBits = std::exchange(other.m_nUsedBits, 0);
    m_nCapacity = std::exchange(other.m_nCapacity, 0);
    m_pcBuf = std::exchange(other.m_pcBuf, nullptr);
    m_pcBufHead = std::move(other.m_pcBufHead);
    return *this;
}

void GUtMemoryStream::SetBufferSize(int byteSize) {
    byteSize = std::clamp(byteSize, 0, kMaxByteSize);
    m_pcBufHead = byteSize > 0 ? std::make_unique<uint8_t[]>(byteSize) : nullptr;
    m_pcBuf = m_pcBufHead.get();
    m_nCapacity = byteSize * 8;
}

bool GUtMemoryStream::AttachBuffer(void* buffer, int byteSize, uint32_t position, uint32_t usedBits,
                                   std::unique_ptr<uint8_t[]> head) {
    if (m_pcBuf) debug_out << "GUtMemoryStream: warning, attach buffer with current buffer non-null\n";
    if (head && !GUtCheck(head.get() <= buffer, "m_pcBufHead < m_pcBuf")) return false;
    if (!TakeBuffer(buffer, byteSize, position, usedBits,
                    R"("GUtMemoryStream::AttachBuffer(): Attaching a stream with buffer NULL\n")",
                    R"("GUtMemoryStream::AttachBuffer(): Buffer size must > 0")")) {
        return false;
    }
    m_pcBufHead = std::move(head);
    return true;
}

bool GUtMemoryStream::TakeBuffer(void* buffer, int byteSize, uint32_t position, uint32_t usedBits, const char* nullText,
                                 const char* sizeText) {
    if (!CheckWithBox(buffer != nullptr, nullText, "pcBuf")) return false;
    if (!CheckWithBox(byteSize > 0, sizeText, "iByteSize > 0")) return false;
    m_pcBuf = static_cast<uint8_t*>(buffer);
    m_nCapacity = std::min(byteSize, kMaxByteSize) * 8;
    m_nPosInBit = position;
    m_nUsedBits = usedBits;
    return true;
}

GUtMemoryStream::Detached GUtMemoryStream::DetachBuffer() {
    m_nPosInBit = m_nUsedBits = m_nCapacity = 0;
    return {std::exchange(m_pcBuf, nullptr), std::move(m_pcBufHead)};
}

void GUtMemoryStream::SetWritePos(uint32_t position, bool setUsedSize) {
    m_nPosInBit = position;
    if (setUsedSize) m_nUsedBits = position;
}

int GUtMemoryStream::AlignToByte() {
    if (m_nPosInBit > m_nCapacity) return -1;
    const auto byteIndex = static_cast<int>(BytesFor(m_nPosInBit));
    m_nPosInBit = byteIndex * 8;
    return byteIndex;
}

bool GUtMemoryStream::Fail(Error error) {
    SetLastError(error);
    return false;
}

bool GUtMemoryStream::Overflow(const char* title, const char* text) {
    debug_out.Warning(title, "%s", text);
    return Fail(ERROR_OVERFLOW);
}

bool GUtMemoryStream::WriteBytewise(uint32_t value, int bitCount) {
    if (static_cast<uint32_t>(bitCount) > kIntBits) return Fail(ERROR_RANGE);
    if (!HasRoomFor(bitCount)) return Overflow("_WriteInt() warning", "WriteInt overflow!");

    uint64_t mask = LowBits(bitCount) << m_nPosInBit % 8;
    uint64_t bits = (uint64_t{value} << m_nPosInBit % 8) & mask;
    for (uint32_t index = m_nPosInBit / 8; mask != 0; ++index, mask >>= 8, bits >>= 8) {
        m_pcBuf[index] = static_cast<uint8_t>((m_pcBuf[index] & ~mask) | bits);
    }
    EndWriteAt(m_nPosInBit + bitCount);
    return true;
}

bool GUtMemoryStream::ReadBytewise(uint32_t& value, int bitCount) {
    if (static_cast<uint32_t>(bitCount) > kIntBits) return Fail(ERROR_RANGE);
    if (!HasRoomFor(bitCount)) return Overflow("_ReadInt() warning", "ReadInt overflow!");

    uint64_t word = 0;
    for (uint64_t end = BytesFor(m_nPosInBit + bitCount); end > m_nPosInBit / 8; --end) {
        word = word << 8 | m_pcBuf[end - 1];
    }
    value = static_cast<uint32_t>((word >> m_nPosInBit % 8) & LowBits(bitCount));
    m_nPosInBit += bitCount;
    return true;
}

bool GUtMemoryStream::_WriteBit(bool bit) {
    if (!HasRoomFor(1)) return Overflow("_WriteBit() warning", "WriteBit overflow!");
    return _WriteInt(bit, 1);
}

bool GUtMemoryStream::_ReadBit(bool& bit) {
    if (!HasRoomFor(1)) return Overflow("_ReadBit() error", "ReadBit overflow!");
    uint32_t value = 0;
    _ReadInt(value, 1);
    bit = value != 0;
    return true;
}

bool GUtMemoryStream::CopyTo(GUtMemoryStream& target) {
    const std::span<const uint8_t> bytes = GetBytes();
    if (bytes.empty()) return true;
    GUtCheck(target.m_nPosInBit % 8 == 0, "( pMStream->m_nPosInBit % 8 ) == 0");
    if (!target.HasRoomFor(m_nUsedBits)) {
        return Overflow("CopyTo() warning !", "GUtMemoryStream::CopyTo(), memory overflow");
    }
    std::memmove(target.m_pcBuf + target.m_nPosInBit / 8, bytes.data(), bytes.size());
    target.EndWriteAt(target.m_nPosInBit + m_nUsedBits);
    return true;
}

bool GUtMemoryStream::Assign(const GUtMemoryStream& source) {
    if (!HasRoomFor(source.m_nUsedBits)) return Fail(ERROR_OVERFLOW);
    const std::span<const uint8_t> bytes = source.GetBytes();
    if (!bytes.empty()) std::memmove(m_pcBuf, bytes.data(), bytes.size());
    EndWriteAt(m_nPosInBit + source.m_nUsedBits);
    return true;
}

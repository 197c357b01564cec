// The bit-level encoding of every network message. Values follow one another without gaps, low bit first; only the
// bytes of a string or an embedded stream start on a byte boundary. With type information a value is framed by a 3-bit
// tag, for numbers a 7-bit count, and a 3-bit end mark.
//
// One position serves reads and writes. Reads are bounded by the capacity, not by the used size.
#pragma once

#include <cstring>
#include <memory>
#include <span>

#include "zumi/Utility/GUtStream.h"

class GUtMemoryStream : public GUtStream {
public:
    static constexpr int kMaxStringSize = 1024;  // with the terminating zero
    static constexpr int kMaxEmbeddedBits = 524288;
    static constexpr int kStringLengthBits = BitsNeeded(kMaxStringSize);
    static constexpr int kEmbeddedSizeBits = BitsNeeded(kMaxEmbeddedBits);
    static constexpr int kReadSizeField = -1;
    static constexpr int kAllBits = -1;

    struct Detached {
        uint8_t* buffer;
        // The allocation that holds `buffer`; null when it was borrowed.
        std::unique_ptr<uint8_t[]> head;
    };

    // Owns a zeroed buffer of that size.
    explicit GUtMemoryStream(int byteSize = 0);
    // Owns a copy of the bytes, all used, ready to be read.
    explicit GUtMemoryStream(std::span<const uint8_t> bytes);
    // Borrows a buffer. The position and the used size count bits.
    GUtMemoryStream(void* buffer, int byteSize, uint32_t position = 0, uint32_t usedBits = 0);
    GUtMemoryStream(GUtMemoryStream&& other) noexcept;
    GUtMemoryStream& operator=(GUtMemoryStream&& other) noexcept;

    // Sets the position and the used size to 0.
    void Reset() final { m_nPosInBit = m_nUsedBits = 0; }

    bool WriteLongLong(int64_t value, int bitCount) final;
    bool WriteBool(bool value) final { return WriteInt(value, 1); }
    bool WriteString(const GUtString& text, int lengthHint = 0) final;
    bool WriteInt(uint32_t value, int bitCount) final;
    bool WriteFloat(float value, int bitCount) final;

    using GUtStream::ReadInt;
    bool ReadLongLong(int64_t& value, int bitCount) final;
    bool ReadBool(bool& value) final;
    bool ReadString(GUtString& text, int lengthHint = 0) final;
    bool ReadInt(int32_t& value, int bitCount) final;
    bool ReadFloat(float& value, int bitCount) final;

    // These need 28 bits to spare, with or without the size field.
    bool WriteStream(const void* data, int bitCount, bool writeSize = true);
    bool WriteMemoryStream(const GUtMemoryStream& source, int bitCount = kAllBits, bool writeSize = true);
    // Fills an empty target and leaves its position at the end. With `compensate`, the count includes the alignment.
    bool ReadStream(GUtMemoryStream& target, int bitCount = kReadSizeField, bool compensate = false);

    // Appends the used bits at the target's position, which must be on a byte boundary.
    bool CopyTo(GUtMemoryStream& target);
    // Copies the source's used bytes to the start of the buffer, and advances the position by its used size.
    bool Assign(const GUtMemoryStream& source);

    // A new zeroed buffer; the position and the used size stay.
    void SetBufferSize(int byteSize);
    // With `head`, the allocation in which the buffer lies, the stream owns it. Otherwise it borrows the buffer.
    bool AttachBuffer(void* buffer, int byteSize, uint32_t position = 0, uint32_t usedBits = 0,
                      std::unique_ptr<uint8_t[]> head = nullptr);
    // Leaves the stream without a buffer.
    Detached DetachBuffer();

    // In bits; -1 beyond the capacity.
    int GetPos() const { return m_nPosInBit > m_nCapacity ? -1 : static_cast<int>(m_nPosInBit); }
    void SetWritePos(uint32_t position, bool setUsedSize = false);
    // Returns the byte index, or -1 when that lies beyond the capacity.
    int AlignToByte();

    int GetBitSize() const { return static_cast<int>(m_nUsedBits); }
    int GetByteSize() const { return static_cast<int>(BytesFor(m_nUsedBits)); }
    // In bits.
    int GetCapacity() const { return static_cast<int>(m_nCapacity); }
    uint8_t* GetBuffer() const { return m_pcBuf; }
    std::span<const uint8_t> GetBytes() const { return {m_pcBuf, BytesFor(UsedBitsInBuffer())}; }
    // The byte at the next byte boundary.
    uint8_t* GetReadPointer() const { return m_pcBuf + BytesFor(m_nPosInBit); }

    // 0 to 32 raw bits, never framed. A failure moves and changes nothing.
    bool _WriteInt(uint32_t value, int bitCount);
    bool _ReadInt(uint32_t& value, int bitCount);
    bool _WriteBit(bool bit);
    bool _ReadBit(bool& bit);

private:
    static_assert(std::endian::native == std::endian::little, "the word accesses lay the low byte first");

    enum class Tag : uint32_t { Integer = 0, Float = 2, String = 3, Stream = 4 };
    enum class Frame { Good, Cut, WrongTag, WrongCount, WrongEndMark };
    static constexpr uint32_t kIntBits = 32;
    static constexpr uint32_t kWordBits = 64;

    static constexpr uint64_t BytesFor(uint64_t bits) { return (bits + 7) / 8; }
    static constexpr uint64_t LowBits(uint32_t count) { return (uint64_t{1} << count) - 1; }
    static void MergeWord(uint8_t* at, uint64_t mask, uint64_t bits);

    bool HasRoomFor(uint64_t bits) const { return m_nPosInBit + bits <= m_nCapacity; }
    uint32_t UsedBitsInBuffer() const { return m_nUsedBits < m_nCapacity ? m_nUsedBits : m_nCapacity; }
    void EndWriteAt(uint64_t position);
    bool Fail(Error error);
    bool Overflow(const char* title, const char* text);
    bool TakeBuffer(void* buffer, int byteSize, uint32_t position, uint32_t usedBits, const char* nullText,
                    const char* sizeText);

    bool WriteBytewise(uint32_t value, int bitCount);
    bool ReadBytewise(uint32_t& value, int bitCount);
    bool WriteCheckedInt(uint32_t value, int bitCount);
    bool ReadCheckedInt(int32_t& value, int bitCount);
    bool WriteShortFloat(float value, int bitCount);
    bool ReadFullFloat(float& value);
    bool ReadShortFloat(float& value, int bitCount);

    // Without type information these do nothing and succeed.
    bool WriteTag(Tag tag);
    bool WriteNumberHead(Tag tag, int bitCount);
    bool WriteEndMark();
    Frame Expect(uint32_t expected, int bitCount, Frame mismatch);
    Frame ReadTag(Tag tag);
    Frame ReadNumberHead(Tag tag, int bitCount);
    Frame ReadEndMark();
    static bool AcceptIntegerFrame(Frame frame);

    uint32_t m_nPosInBit = 0;
    uint32_t m_nUsedBits = 0;
    uint32_t m_nCapacity = 0;
    uint8_t* m_pcBuf = nullptr;
    std::unique_ptr<uint8_t[]> m_pcBufHead;
};

// Plain integers are most of all traffic, so their path is inline and works on whole words. The last bytes of a buffer,
// framing and every failure are out of line.

inline void GUtMemoryStream::MergeWord(uint8_t* at, uint64_t mask, uint64_t bits) {
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    word = (word & ~mask) | bits;
    std::memcpy(at, &word, sizeof word);
}

inline bool GUtMemoryStream::_WriteInt(uint32_t value, int bitCount) {
    const auto count = static_cast<uint32_t>(bitCount);
    if (count > kIntBits || !HasRoomFor(2 * kWordBits)) [[unlikely]]
        return WriteBytewise(value, bitCount);

    // Words at fixed places: one that half overlapped the previous store would have to wait for it.
    uint8_t* const word = m_pcBuf + m_nPosInBit / kWordBits * sizeof(uint64_t);
    const uint32_t shift = m_nPosInBit % kWordBits;
    const uint32_t end = m_nPosInBit + count;
    const uint64_t mask = LowBits(count);
    const uint64_t bits = value & mask;
    MergeWord(word, mask << shift, bits << shift);
    if (shift + count > kWordBits) {
        MergeWord(word + sizeof(uint64_t), mask >> (kWordBits - shift), bits >> (kWordBits - shift));
    }
    EndWriteAt(end);
    return true;
}

inline bool GUtMemoryStream::_ReadInt(uint32_t& value, int bitCount) {
    const auto count = static_cast<uint32_t>(bitCount);
    if (count > kIntBits || !HasRoomFor(kWordBits)) [[unlikely]]
        return ReadBytewise(value, bitCount);

    const uint32_t position = m_nPosInBit;
    uint64_t word;
    std::memcpy(&word, m_pcBuf + position / 8, sizeof word);
    value = static_cast<uint32_t>((word >> position % 8) & LowBits(count));
    m_nPosInBit = position + count;
    return true;
}

inline bool GUtMemoryStream::WriteInt(uint32_t value, int bitCount) {
    const auto count = static_cast<uint32_t>(bitCount);
    if (GetTypeInfo() || count > kIntBits || value > LowBits(count)) [[unlikely]]
        return WriteCheckedInt(value, bitCount);
    return _WriteInt(value, bitCount);
}

inline bool GUtMemoryStream::ReadInt(int32_t& value, int bitCount) {
    if (GetTypeInfo() || static_cast<uint32_t>(bitCount) > kIntBits) [[unlikely]]
        return ReadCheckedInt(value, bitCount);
    return _ReadInt(reinterpret_cast<uint32_t&>(value), bitCount);
}

inline void GUtMemoryStream::EndWriteAt(uint64_t position) {
    m_nPosInBit = static_cast<uint32_t>(position);
    if (m_nUsedBits < m_nPosInBit) m_nUsedBits = m_nPosInBit;
}

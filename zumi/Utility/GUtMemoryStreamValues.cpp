// How a memory stream encodes each kind of value, and the frame around it.
#include <algorithm>
#include <cmath>

#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtMemoryStream.h"

namespace {

constexpr int kTagBits = 3;
constexpr int kCountBits = 7;
constexpr uint32_t kEndMark = 6;

constexpr int kHalfBits = 32;
constexpr int kLongLongBits = 64;

constexpr int kMinFloatBits = 10;
constexpr int kFullFloatBits = 32;
constexpr int kExponentBits = 8;
constexpr int kExponentBias = 128;

constexpr int MantissaBits(int floatBits) {
    return floatBits - 1 - kExponentBits;
}

void ShowError(const char* title, const char* text) {
    debug_out.DisplayMsg(kShowBox, GUtLogType::Error, title, "%s", text);
}

}  // namespace

bool GUtMemoryStream::WriteTag(Tag tag) {
    return !GetTypeInfo() || _WriteInt(static_cast<uint32_t>(tag), kTagBits);
}

bool GUtMemoryStream::WriteNumberHead(Tag tag, int bitCount) {
    return WriteTag(tag) && (!GetTypeInfo() || _WriteInt(bitCount, kCountBits));
}

bool GUtMemoryStream::WriteEndMark() {
    return !GetTypeInfo() || _WriteInt(kEndMark, kTagBits);
}

GUtMemoryStream::Frame GUtMemoryStream::Expect(uint32_t expected, int bitCount, Frame mismatch) {
    if (!GetTypeInfo()) return Frame::Good;
    uint32_t found = 0;
    if (!_ReadInt(found, bitCount)) return Frame::Cut;
    if (found == expected) return Frame::Good;
    SetLastError(ERROR_FRAMING);
    return mismatch;
}

GUtMemoryStream::Frame GUtMemoryStream::ReadTag(Tag tag) {
    return Expect(static_cast<uint32_t>(tag), kTagBits, Frame::WrongTag);
}

GUtMemoryStream::Frame GUtMemoryStream::ReadNumberHead(Tag tag, int bitCount) {
    const Frame frame = ReadTag(tag);
    return frame == Frame::Good ? Expect(bitCount, kCountBits, Frame::WrongCount) : frame;
}

GUtMemoryStream::Frame GUtMemoryStream::ReadEndMark() {
    return Expect(kEndMark, kTagBits, Frame::WrongEndMark);
}

bool GUtMemoryStream::AcceptIntegerFrame(Frame frame) {
    if (frame == Frame::WrongTag) {
        const char* const text = "Unmatched data type! Received data format is not of integer.";
        debug_out << text;
        debug_out.Error("Read Error!", "%s", text);
    }
    if (frame == Frame::WrongCount) debug_out.Error("Read Error!", "The iBitCnt is not equal to nTotalBitCnt");
    if (frame == Frame::WrongEndMark) debug_out.Error("Read Error!", "The iEndMark is not equal to m_iEndMark");
    return frame == Frame::Good;
}

bool GUtMemoryStream::WriteCheckedInt(uint32_t value, int bitCount) {
    if (BitsNeeded(value) > bitCount) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "Integer writing error",
                             "%d bits is insufficient for writing %d \n", bitCount, static_cast<int32_t>(value));
        return Fail(ERROR_RANGE);
    }
    if (!GUtCheck(static_cast<uint32_t>(bitCount) <= kIntBits, "nTotalBitCnt <= 32")) return Fail(ERROR_RANGE);
    if (!WriteNumberHead(Tag::Integer, bitCount)) return false;
    const bool written = _WriteInt(value, bitCount);
    return WriteEndMark() && written;
}

bool GUtMemoryStream::ReadCheckedInt(int32_t& value, int bitCount) {
    if (static_cast<uint32_t>(bitCount) > kIntBits) {
        debug_out.Error("Read Error!", "The Total bitcnt is large then 32");
        return Fail(ERROR_RANGE);
    }
    uint32_t bits = 0;
    if (!AcceptIntegerFrame(ReadNumberHead(Tag::Integer, bitCount)) || !_ReadInt(bits, bitCount)) return false;
    value = static_cast<int32_t>(bits);
    return AcceptIntegerFrame(ReadEndMark());
}

bool GUtMemoryStream::ReadBool(bool& value) {
    int32_t bit = 0;
    if (!ReadInt(bit, 1)) return false;
    value = bit != 0;
    return true;
}

bool GUtMemoryStream::WriteLongLong(int64_t value, int bitCount) {
    const auto bits = static_cast<uint64_t>(value);
    if (value < 0 && bitCount != kLongLongBits) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "LONGLONG writing error",
                             "must be 64 bit when the value less then zero..\n");
        return Fail(ERROR_RANGE);
    }
    if (BitsNeeded64(bits) > bitCount) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "LONGLONG writing error",
                             "%d bits is insufficient for writing a longlong %d \n", bitCount,
                             static_cast<int32_t>(value));
        return Fail(ERROR_RANGE);
    }
    if (!GUtCheck(bitCount <= kLongLongBits, "nTotalBitCnt <= 64")) return Fail(ERROR_RANGE);

    // The peer expects the high half first.
    const int lowBits = std::min(bitCount, kHalfBits);
    return WriteNumberHead(Tag::Integer, bitCount) &&
           _WriteInt(static_cast<uint32_t>(bits >> kHalfBits), bitCount - lowBits) &&
           _WriteInt(static_cast<uint32_t>(bits), lowBits) && WriteEndMark();
}

bool GUtMemoryStream::ReadLongLong(int64_t& value, int bitCount) {
    if (bitCount < 0 || bitCount > kLongLongBits) {
        debug_out.Error("Read Error!", "The Total bitcnt is large then 64");
        return Fail(ERROR_RANGE);
    }
    if (!AcceptIntegerFrame(ReadNumberHead(Tag::Integer, bitCount))) return false;

    const int lowBits = std::min(bitCount, kHalfBits);
    uint32_t high = 0;
    uint32_t low = 0;
    if (!_ReadInt(high, bitCount - lowBits) || !_ReadInt(low, lowBits)) return false;
    value = static_cast<int64_t>(uint64_t{high} << kHalfBits | low);
    return AcceptIntegerFrame(ReadEndMark());
}

bool GUtMemoryStream::WriteFloat(float value, int bitCount) {
    const int count = std::clamp(bitCount, kMinFloatBits, kFullFloatBits);
    if (count != bitCount) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "Float writing error!",
                             "Incorrect number of bits for storing Float! Value: %f Bits: %d.", value, bitCount);
        SetLastError(ERROR_RANGE);
    }
    if (!WriteNumberHead(Tag::Float, count)) return false;
    const bool written =
        count == kFullFloatBits ? _WriteInt(std::bit_cast<uint32_t>(value), count) : WriteShortFloat(value, count);
    return written && WriteEndMark();
}

bool GUtMemoryStream::WriteShortFloat(float value, int bitCount) {
    // The short form has no code for an infinity or a NaN; they travel as zero.
    int exponent = 0;
    const float fraction = std::isfinite(value) ? std::frexp(std::fabs(value), &exponent) : 0.0f;
    const auto mantissa = static_cast<uint32_t>(std::ldexp(fraction, MantissaBits(bitCount)));
    return _WriteInt(value < 0, 1) && _WriteInt(exponent + kExponentBias, kExponentBits) &&
           _WriteInt(mantissa, MantissaBits(bitCount));
}

bool GUtMemoryStream::ReadFloat(float& value, int bitCount) {
    const int count = std::clamp(bitCount, kMinFloatBits, kFullFloatBits);
    if (count != bitCount) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, "Float reading error!",
                             "Incorrect number of bits for reading Float! Value: %f Bits: %d.", value, bitCount);
    }
    return count == kFullFloatBits ? ReadFullFloat(value) : ReadShortFloat(value, count);
}

bool GUtMemoryStream::ReadFullFloat(float& value) {
    Frame frame = ReadNumberHead(Tag::Float, kFullFloatBits);
    if (frame == Frame::Good) {
        uint32_t pattern = 0;
        if (!_ReadInt(pattern, kFullFloatBits)) return false;
        value = std::bit_cast<float>(pattern);
        frame = ReadEndMark();
    }
    const char* const title = "Float reading error!";
    if (frame == Frame::WrongTag) ShowError(title, "Unmatched data type! Received data format is not of float.");
    if (frame == Frame::WrongCount) ShowError(title, "iBitCnt != nTotalBitCnt");
    if (frame == Frame::WrongEndMark) ShowError(title, "iEndMark != m_iEndMark");
    return frame == Frame::Good;
}

bool GUtMemoryStream::ReadShortFloat(float& value, int bitCount) {
    const Frame head = ReadNumberHead(Tag::Float, bitCount);
    if (head == Frame::WrongTag) debug_out << "Unmatched data type! Received data format is not of Float.";
    if (head == Frame::WrongCount) GUtAssert("iBitCnt == nTotalBitCnt");
    if (head != Frame::Good) return false;

    uint32_t negative = 0;
    uint32_t exponent = 0;
    uint32_t mantissa = 0;
    if (!_ReadInt(negative, 1) || !_ReadInt(exponent, kExponentBits) || !_ReadInt(mantissa, MantissaBits(bitCount))) {
        ShowError("Floating reading error!", "Error occurs when reading data bits");
        return false;
    }
    const int scale = static_cast<int>(exponent) - kExponentBias - MantissaBits(bitCount);
    const float magnitude = std::ldexp(static_cast<float>(mantissa), scale);
    value = negative ? -magnitude : magnitude;
    return ReadEndMark() == Frame::Good;
}

bool GUtMemoryStream::WriteString(const GUtString& text, int) {
    if (!WriteTag(Tag::String)) return false;
    size_t size = std::strlen(text.c_str()) + 1;
    if (size > kMaxStringSize) {
        debug_out.Warning("String write warning", "String too long");
        debug_out << "cut the String to " << kMaxStringSize << "\n";
        SetLastError(ERROR_STRING_CUT);
        size = kMaxStringSize;
    }
    if (!HasRoomFor(kStringLengthBits + 8 * size + 1)) return Overflow("String write warning", "WriteString overflow");

    _WriteInt(static_cast<uint32_t>(size), kStringLengthBits);
    const int start = AlignToByte();
    std::memcpy(m_pcBuf + start, text.c_str(), size - 1);
    m_pcBuf[start + size - 1] = 0;
    EndWriteAt((start + size) * 8);
    return WriteEndMark();
}

bool GUtMemoryStream::ReadString(GUtString& text, int) {
    const Frame head = ReadTag(Tag::String);
    if (head == Frame::WrongTag) debug_out << "Unmatched data type! Received data format is not of string.";
    uint32_t size = 0;
    if (head != Frame::Good || !_ReadInt(size, kStringLengthBits)) return false;

    const uint64_t start = BytesFor(m_nPosInBit);
    const std::string_view rest(reinterpret_cast<const char*>(m_pcBuf) + start, m_nCapacity / 8 - start);
    if (size == 0 || rest.substr(0, size).find('\0') != size - 1) {
        debug_out.Warning("string read warning", "string length mismatch");
        return Fail(ERROR_STRING_LENGTH);
    }
    text = GUtString(rest.substr(0, size - 1));
    m_nPosInBit = static_cast<uint32_t>((start + size) * 8);
    return ReadEndMark() == Frame::Good;
}

bool GUtMemoryStream::WriteStream(const void* data, int bitCount, bool writeSize) {
    if (bitCount < 0 || (bitCount > 0 && !GUtCheck(data, "pcBuf"))) return Fail(ERROR_RANGE);
    if (!WriteTag(Tag::Stream)) return false;
    const uint64_t latestEnd = uint64_t{m_nPosInBit} + bitCount + kEmbeddedSizeBits + 8;
    if (latestEnd > std::min<uint32_t>(m_nCapacity, kMaxEmbeddedBits)) {
        return Overflow("GUtMemoryStream write warning", "GUtMemoryStream WriteStream overflow");
    }

    if (writeSize) _WriteInt(bitCount, kEmbeddedSizeBits);
    const int start = AlignToByte();
    if (bitCount > 0) std::memmove(m_pcBuf + start, data, BytesFor(bitCount));
    EndWriteAt(m_nPosInBit + bitCount);
    return WriteEndMark();
}

bool GUtMemoryStream::WriteMemoryStream(const GUtMemoryStream& source, int bitCount, bool writeSize) {
    const auto available = static_cast<int>(source.UsedBitsInBuffer());
    return WriteStream(source.m_pcBuf, bitCount < 0 ? available : std::min(bitCount, available), writeSize);
}

bool GUtMemoryStream::ReadStream(GUtMemoryStream& target, int bitCount, bool compensate) {
    GUtCheck(target.GetPos() == 0, "s.GetPos() == 0");
    GUtCheck(target.GetBitSize() == 0, "s.GetBitSize() == 0");
    const Frame head = ReadTag(Tag::Stream);
    if (head == Frame::WrongTag) {
        const char* const text = "Unmatched data type! Received data format is not of memory stream.";
        debug_out.DisplayMsg(kShowBox, "Assertion Info.", "\"%s\"", text);
        GUtAssert("iInfo == m_iTypeMStm");
        debug_out << text;
    }
    if (head != Frame::Good) return false;

    int64_t count = bitCount;
    if (bitCount == kReadSizeField) {
        uint32_t size = 0;
        if (!_ReadInt(size, kEmbeddedSizeBits)) return false;
        count = size;
    }
    const auto start = static_cast<int64_t>(BytesFor(m_nPosInBit) * 8);
    if (compensate) count -= start - m_nPosInBit;
    if (!GUtCheck(count >= 0, "iReadBitSize >= 0") || count > target.m_nCapacity || start + count > m_nCapacity) {
        return Overflow("MemoryStream Read warning", "GUtMemoryStream ReadStream overflow");
    }

    if (count > 0) std::memmove(target.m_pcBuf, m_pcBuf + start / 8, BytesFor(count));
    m_nPosInBit = static_cast<uint32_t>(start + count);
    target.SetWritePos(static_cast<uint32_t>(count), true);
    const Frame end = ReadEndMark();
    if (end == Frame::WrongEndMark) GUtAssert("iMark == m_iEndMark");
    return end == Frame::Good;
}

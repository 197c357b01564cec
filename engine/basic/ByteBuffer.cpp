#include "engine/basic/ByteBuffer.h"

#include <algorithm>

#include "platform/FileSystem.h"

namespace X7 {
namespace {

constexpr uint8_t kLongLengthMark = 0xFF;

}  // namespace

uint8_t* ByteBuffer::Append(size_t count) {
    Resize(GetSize() + count);
    return GetData() + GetSize() - count;
}

void ByteBuffer::Discard(size_t count) {
    m_aBytes.erase(m_aBytes.begin(), m_aBytes.begin() + static_cast<std::ptrdiff_t>(std::min(count, GetSize())));
}

void ByteBuffer::WriteBytes(const void* data, size_t count) {
    std::copy_n(static_cast<const uint8_t*>(data), count, Append(count));
}

void ByteBuffer::WriteLength(size_t length) {
    Write(static_cast<uint8_t>(std::min<size_t>(length, kLongLengthMark)));
    if (length >= kLongLengthMark) Write(static_cast<uint32_t>(length));
}

void ByteBuffer::WriteString(std::string_view text) {
    WriteLength(text.size());
    WriteBytes(text.data(), text.size());
}

bool ByteBuffer::LoadFile(std::string_view path) {
    platform::File file(path, platform::File::Mode::Read);
    const std::optional<platform::FileStatus> status = file ? file.Status() : std::nullopt;
    if (!status) return false;
    Resize(static_cast<size_t>(status->size));
    return m_aBytes.empty() || file.Read(GetData(), GetSize()) == GetSize();
}

bool ByteBuffer::SaveFile(std::string_view path) const {
    return platform::WriteFile(path, View());
}

bool ByteCursor::ReadView(std::string_view& out, size_t count) {
    if (count > m_rest.size()) return false;
    out = m_rest.substr(0, count);
    m_rest.remove_prefix(count);
    return true;
}

bool ByteCursor::ReadBytes(void* out, size_t count) {
    std::string_view bytes;
    if (!ReadView(bytes, count)) return false;
    bytes.copy(static_cast<char*>(out), count);
    return true;
}

bool ByteCursor::Read(bool& out) {
    uint8_t byte = 0;
    if (!Read(byte)) return false;
    out = byte != 0;
    return true;
}

bool ByteCursor::ReadLength(uint32_t& out) {
    uint8_t first = 0;
    if (!Read(first)) return false;
    if (first == kLongLengthMark) return Read(out);
    out = first;
    return true;
}

bool ByteCursor::ReadString(String& out) {
    uint32_t length = 0;
    std::string_view text;
    if (!ReadLength(length) || !ReadView(text, length)) return false;
    out = text;
    return true;
}

}  // namespace X7

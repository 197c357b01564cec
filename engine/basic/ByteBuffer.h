// A growable block of bytes for whole-file loaders and writers, and the cursor that reads one. Numbers are
// little-endian. A length is one byte, or from 255 on the byte 0xFF and 32 bits.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/basic/SpinLock.h"
#include "engine/basic/String.h"

namespace X7 {

static_assert(std::endian::native == std::endian::little, "Scalars are stored as they lie in memory.");

template <class T>
concept PlainScalar = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>;

class ByteBuffer : public SpinLock {
public:
    uint8_t* GetData() { return m_aBytes.data(); }
    const uint8_t* GetData() const { return m_aBytes.data(); }
    size_t GetSize() const { return m_aBytes.size(); }
    std::string_view View() const { return {reinterpret_cast<const char*>(GetData()), GetSize()}; }

    void Resize(size_t size) { m_aBytes.resize(size); }
    // Returns the new bytes.
    uint8_t* Append(size_t count);
    // Removes bytes from the front.
    void Discard(size_t count);

    void WriteBytes(const void* data, size_t count);
    template <PlainScalar T>
    void Write(const T& value) {
        WriteBytes(&value, sizeof value);
    }
    void WriteInt32(int32_t value) { Write(value); }
    void WriteLength(size_t length);
    void WriteString(std::string_view text);

    bool LoadFile(std::string_view path);
    bool SaveFile(std::string_view path) const;

private:
    std::vector<uint8_t> m_aBytes;
};

// Every read fails when too few bytes remain.
class ByteCursor {
public:
    explicit ByteCursor(std::string_view bytes) : m_rest(bytes) {}
    ByteCursor(const void* data, size_t size) : m_rest(static_cast<const char*>(data), size) {}

    size_t GetRemaining() const { return m_rest.size(); }

    bool ReadBytes(void* out, size_t count);
    // Steps over the bytes and shows them where they lie.
    bool ReadView(std::string_view& out, size_t count);
    template <PlainScalar T>
    bool Read(T& out) {
        return ReadBytes(&out, sizeof out);
    }
    bool Read(bool& out);
    bool ReadInt32(int32_t& out) { return Read(out); }
    bool ReadInt32(uint32_t& out) { return Read(out); }
    bool ReadLength(uint32_t& out);
    bool ReadString(String& out);

private:
    std::string_view m_rest;
};

}  // namespace X7

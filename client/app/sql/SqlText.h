// Values as SQL text: SQLite's own formatter, and binary data as a text that needs no quoting.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class SqlFormatBuffer {
public:
    // printf with SQLite's additions, such as %q. The result is valid until the next call.
    const char* Format(const char* format, ...);
    void Clear() { m_strText.clear(); }

private:
    std::string m_strText;
};

// The text holds no zero and no single quote. Both return the length of what they made; decoding gives -1 for a text
// that no encoding yields.
int EncodeBinaryText(std::span<const uint8_t> bytes, std::string& text);
int DecodeBinaryText(std::string_view text, std::vector<uint8_t>& bytes);

// A binary value that is set in one form and read in either.
class SqlBlobText {
public:
    void SetBinary(std::span<const uint8_t> bytes);
    // For the caller to fill.
    std::span<uint8_t> AllocBuffer(size_t length);
    void SetEncoded(std::string_view text);
    void Clear() { *this = {}; }

    const std::string& GetEncoded();
    // These throw a SqlException for a bad text.
    std::span<const uint8_t> GetBinary();
    int GetBinaryLength() { return static_cast<int>(GetBinary().size()); }

private:
    std::vector<uint8_t> m_bytes;
    std::string m_strEncoded;
    bool m_bEncoded = false;
};

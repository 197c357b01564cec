#include "client/app/sql/SqlText.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <memory>

#include <sqlite3.h>

#include "client/app/sql/SqlException.h"

namespace {

constexpr uint8_t kEscape = 1;
// Each travels as kEscape and its position here, counted from 1.
constexpr std::array<uint8_t, 3> kEscaped = {0, kEscape, '\''};

// The offset that leaves the fewest bytes to escape.
uint8_t ChooseOffset(std::span<const uint8_t> bytes) {
    std::array<size_t, 256> counts{};
    for (uint8_t byte : bytes) ++counts[byte];
    uint8_t best = 1;
    size_t fewest = bytes.size();
    for (int offset = 1; offset < 256 && fewest > 0; ++offset) {
        size_t escapes = 0;
        for (uint8_t escaped : kEscaped) escapes += counts[(offset + escaped) % 256];
        if (offset == '\'' || escapes >= fewest) continue;
        best = static_cast<uint8_t>(offset);
        fewest = escapes;
    }
    return best;
}

}  // namespace

const char* SqlFormatBuffer::Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::unique_ptr<char, decltype(&sqlite3_free)> text(sqlite3_vmprintf(format, arguments), sqlite3_free);
    va_end(arguments);
    m_strText = text ? text.get() : "";
    return m_strText.c_str();
}

int EncodeBinaryText(std::span<const uint8_t> bytes, std::string& text) {
    const uint8_t offset = bytes.empty() ? 'x' : ChooseOffset(bytes);
    text.assign(1, static_cast<char>(offset));
    for (uint8_t byte : bytes) {
        const auto shifted = static_cast<uint8_t>(byte - offset);
        const auto escaped = std::find(kEscaped.begin(), kEscaped.end(), shifted);
        if (escaped == kEscaped.end()) {
            text += static_cast<char>(shifted);
        } else {
            text += {kEscape, static_cast<char>(escaped - kEscaped.begin() + 1)};
        }
    }
    return static_cast<int>(text.size());
}

int DecodeBinaryText(std::string_view text, std::vector<uint8_t>& bytes) {
    bytes.clear();
    if (text.empty()) return -1;
    for (size_t i = 1; i < text.size(); ++i) {
        auto shifted = static_cast<uint8_t>(text[i]);
        if (shifted == kEscape) {
            const size_t position = ++i < text.size() ? static_cast<uint8_t>(text[i]) : 0;
            if (position < 1 || position > kEscaped.size()) return -1;
            shifted = kEscaped[position - 1];
        }
        bytes.push_back(static_cast<uint8_t>(shifted + text[0]));
    }
    return static_cast<int>(bytes.size());
}

void SqlBlobText::SetBinary(std::span<const uint8_t> bytes) {
    m_bytes = std::vector(bytes.begin(), bytes.end());
    m_bEncoded = false;
}

std::span<uint8_t> SqlBlobText::AllocBuffer(size_t length) {
    Clear();
    m_bytes.resize(length);
    return m_bytes;
}

void SqlBlobText::SetEncoded(std::string_view text) {
    m_strEncoded = text;
    m_bEncoded = true;
}

const std::string& SqlBlobText::GetEncoded() {
    if (!m_bEncoded) EncodeBinaryText(m_bytes, m_strEncoded);
    m_bEncoded = true;
    return m_strEncoded;
}

std::span<const uint8_t> SqlBlobText::GetBinary() {
    if (m_bEncoded && DecodeBinaryText(m_strEncoded, m_bytes) < 0) throw SqlException("Cannot decode binary");
    m_bEncoded = false;
    return m_bytes;
}

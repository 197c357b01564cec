#include "zumi/Utility/GUtFile.h"

#include <algorithm>
#include <cstdarg>

#include "platform/Gbk.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtPath.h"

namespace {

// Up to this length a string is simply read; beyond it, the length is first held against the bytes left.
constexpr uint32_t kShortStringLength = 255;

bool IsSpace(char character) {
    return character == ' ' || character == '\n' || character == '\r';
}

}  // namespace

GUtFile::GUtFile(std::string_view name, int mode, int level)
    : m_strName(name), m_iMode(mode & MODE_BINARY ? mode : mode | MODE_TEXT), m_iLevel(level) {
    if (name.empty()) return;
    using Mode = platform::File::Mode;
    const Mode streamMode = Has(MODE_APPEND) ? Mode::Append : Has(MODE_WRITE) ? Mode::Write : Mode::Read;
    m_ownStream = platform::File(name, streamMode);
    if (!IsOpen() && Has(MODE_WRITE)) {
        const GUtString directory = GUtPath(GUtNormalizePath(name)).GetDirectory();
        if (!directory.IsEmpty() && GUtCreateFile(directory)) m_ownStream = platform::File(name, streamMode);
        if (!IsOpen()) debug_out.DisplayMsg(kNoBox, "GUtFile::GUtFile()", "open file %s Fail!", m_strName.c_str());
    }
    if (IsOpen()) Prepare();
}

GUtFile::GUtFile(platform::File& stream, int mode, int level) : m_pStream(&stream), m_iMode(mode), m_iLevel(level) {
    Prepare();
}

GUtFile::GUtFile(platform::File&& stream, int mode, int level)
    : m_ownStream(std::move(stream)), m_iMode(mode), m_iLevel(level) {
    Prepare();
}

void GUtFile::Prepare() {
    if (GUtCheck(IsOpen(), "pfile")) GUtCheck(_InitCompressData(), "bOK");
}

bool GUtFile::Flush() {
    const _SetCriticalSection lock(m_lock);
    return IsOpen() && _CompressData(false) && m_pStream->Flush();
}

bool GUtFile::Close() {
    const _SetCriticalSection lock(m_lock);
    if (!IsOpen()) return false;
    bool written = GUtCheck(_CompressData(true), "bOK");
    if (m_pStream == &m_ownStream) {
        written = m_ownStream.Close() && written;
    } else if (Has(MODE_WRITE)) {
        written = m_pStream->Flush() && written;
    }
    m_pStream = &m_ownStream;
    return written && !m_bWriteFailed;
}

size_t GUtFile::ReadStream(void* destination, size_t size) {
    const size_t count = m_pStream->Read(destination, size);
    if (count < size) m_bEnd = true;
    return count;
}

size_t GUtFile::WriteStream(const void* source, size_t size) {
    if (m_pStream->Write(source, size)) return size;
    m_bFailed = m_bWriteFailed = true;
    return 0;
}

size_t GUtFile::Read(void* destination, size_t size) {
    const _SetCriticalSection lock(m_lock);
    auto* const bytes = static_cast<char*>(destination);
    if (Has(MODE_COMPRESS)) {
        if (size > GetBytesLeft()) return 0;
        m_nBlockPos += m_block.copy(bytes, size, m_nBlockPos);
        return size;
    }
    if (IsBinary()) return ReadStream(destination, size);
    size_t count = 0;
    while (count < size && ReadTextChar(bytes[count])) ++count;
    return count;
}

size_t GUtFile::Write(const void* source, size_t size) {
    const _SetCriticalSection lock(m_lock);
    if (!IsOpen() || size == 0) return 0;
    if (!Has(MODE_COMPRESS | MODE_WRITE)) return WriteStream(source, size);
    m_block.append(static_cast<const char*>(source), size);
    return size;
}

bool GUtFile::SeekFrom(platform::File::Origin origin, int64_t offset) {
    const _SetCriticalSection lock(m_lock);
    if (!m_pStream->Seek(offset, origin)) return false;
    m_bEnd = false;
    return true;
}

int GUtFile::GetSize() const {
    if (!IsOpen()) return -1;
    if (const auto status = m_pStream->Status()) return static_cast<int>(status->size);
    console_out << "Get filesize error\n";
    return -1;
}

size_t GUtFile::BytesLeftInStream() const {
    const auto status = m_pStream->Status();
    return status ? std::max<int64_t>(status->size - m_pStream->Tell(), 0) : 0;
}

size_t GUtFile::GetBytesLeft() const {
    const _SetCriticalSection lock(m_lock);
    return Has(MODE_COMPRESS) && IsOpen() ? m_block.size() - m_nBlockPos : BytesLeftInStream();
}

bool GUtFile::ReadTextChar(char& character) {
    if (ReadStream(&character, 1) == 0) return false;
    if (char next = 0; character == '\r' && m_pStream->Read(&next, 1) == 1) {
        if (next == '\n') {
            character = next;
        } else {
            SeekCurrent(-1);
        }
    }
    return true;
}

void GUtFile::SkipSpace() {
    const _SetCriticalSection lock(m_lock);
    for (char character = 0; ReadStream(&character, 1) == 1;) {
        if (IsSpace(character)) continue;
        SeekCurrent(-1);
        return;
    }
}

bool GUtFile::ReadToken(std::string& token) {
    SkipSpace();
    if (IsEOF()) return false;
    for (char character = 0; ReadTextChar(character) && !IsSpace(character) && character != '\t';) token += character;
    return true;
}

bool GUtFile::ReadExactly(void* destination, size_t size) {
    if (Read(destination, size) == size) return true;
    m_bFailed = true;
    return false;
}

void GUtFile::WriteExactly(const void* source, size_t size) {
    if (Write(source, size) != size) m_bFailed = m_bWriteFailed = true;
}

bool GUtFile::ReadString(std::string& text) {
    const _SetCriticalSection lock(m_lock);
    text.clear();
    uint32_t length = 0;
    if (!IsBinary()) {
        if (ReadToken(text)) return true;
    } else if (ReadExactly(&length, sizeof length) && (length <= kShortStringLength || length <= GetBytesLeft())) {
        text.resize(length);
        if (ReadExactly(text.data(), length)) return true;
        text.clear();
    }
    m_bFailed = true;
    return false;
}

template <class Number>
GUtFile& GUtFile::ReadNumber(Number& value, Number (GUtString::*parse)() const) {
    if (IsBinary()) {
        if (Number read{}; ReadExactly(&read, sizeof read)) value = read;
    } else if (std::string token; ReadString(token)) {
        value = (GUtString(std::move(token)).*parse)();
    }
    return *this;
}

GUtFile& GUtFile::operator>>(char& value) {
    ReadExactly(&value, 1);
    return *this;
}

GUtFile& GUtFile::operator>>(bool& value) {
    if (char byte = 0; ReadExactly(&byte, 1)) value = byte != 0;
    return *this;
}

GUtFile& GUtFile::operator>>(int32_t& value) {
    return ReadNumber(value, &GUtString::ToInt);
}

GUtFile& GUtFile::operator>>(float& value) {
    return ReadNumber(value, &GUtString::ToFloat);
}

GUtFile& GUtFile::operator>>(std::string& text) {
    ReadString(text);
    return *this;
}

GUtFile& GUtFile::operator>>(GUtString& text) {
    std::string read;
    ReadString(read);
    text = std::move(read);
    return *this;
}

GUtFile& GUtFile::operator<<(char value) {
    WriteExactly(&value, 1);
    return *this;
}

GUtFile& GUtFile::operator<<(int32_t value) {
    if (!IsBinary()) return *this << std::to_string(value);
    WriteExactly(&value, sizeof value);
    return *this;
}

GUtFile& GUtFile::operator<<(float value) {
    if (!IsBinary()) return *this << std::to_string(value);
    WriteExactly(&value, sizeof value);
    return *this;
}

GUtFile& GUtFile::operator<<(std::string_view text) {
    const _SetCriticalSection lock(m_lock);
    if (IsBinary()) *this << static_cast<uint32_t>(text.size());
    if (!text.empty()) WriteExactly(text.data(), text.size());
    return *this;
}

void GUtFile::Printf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string text = platform::VPrintf(format, arguments);
    va_end(arguments);
    *this << platform::gbk::Truncate(text, kMaxPrintfLength);
}

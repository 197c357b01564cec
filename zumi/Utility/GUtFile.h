// A file of typed values in text or binary form, optionally compressed as a whole. Any thread may use it.
//
// A compressed file is a block per flush: the 32-bit compressed size, the zlib data, the 32-bit uncompressed size. A
// reader sees the first block only. Seeks and IsEOF act on the stream, never on the block.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/FileSystem.h"
#include "zumi/Utility/GUtCriticalSection.h"
#include "zumi/Utility/GUtString.h"

class GUtFile {
public:
    // A flag is set when all of its bits are.
    static constexpr int MODE_TEXT = 1;
    static constexpr int MODE_BINARY = 2;
    static constexpr int MODE_READ = 4;
    static constexpr int MODE_WRITE = 8 | MODE_READ;
    static constexpr int MODE_APPEND = 16 | MODE_WRITE;
    static constexpr int MODE_COMPRESS = 32;  // needs MODE_BINARY

    static constexpr int kDefaultLevel = -1;
    // Both sizes of a block stay below this.
    static constexpr uint32_t kBlockSizeLimit = 100000000;
    static constexpr size_t kMaxPrintfLength = 255;

    using HeaderExtra = std::array<uint8_t, 24>;

    // Opening for writing creates missing directories.
    GUtFile(std::string_view name, int mode, int level = kDefaultLevel);
    // On a stream that stays open for its owner, and on one that the file takes over.
    GUtFile(platform::File& stream, int mode, int level = kDefaultLevel);
    GUtFile(platform::File&& stream, int mode, int level = kDefaultLevel);
    virtual ~GUtFile() { Close(); }

    bool IsOpen() const { return static_cast<bool>(*m_pStream); }
    bool IsEOF() const { return m_bEnd || !IsOpen(); }
    bool IsBinary() const { return Has(MODE_BINARY); }
    // True from the first typed read or any write that failed.
    bool HasFailed() const { return m_bFailed; }

    // Both return the number of bytes. A compressed read is all or nothing; a text read turns CR LF into LF.
    virtual size_t Read(void* destination, size_t size);
    virtual size_t Write(const void* source, size_t size);

    bool Flush();
    // False when something written did not reach the file.
    bool Close();
    // Switching on reads a block from the stream's position, or starts one; switching off writes it.
    bool SetCompress(bool on);

    bool Seek(int64_t offset) { return SeekFrom(platform::File::Origin::Start, offset); }
    bool SeekCurrent(int64_t offset) { return SeekFrom(platform::File::Origin::Current, offset); }
    bool SeekEnd(int64_t offset) { return SeekFrom(platform::File::Origin::End, offset); }
    // Blanks and line ends, but not tabs.
    void SkipSpace();
    // As stored; -1 on failure.
    int GetSize() const;
    // What remains to be read, of the block when compressed.
    size_t GetBytesLeft() const;

    // Binary form: little-endian bytes, a string after its 32-bit length. Text form: numbers and strings as tokens with
    // nothing written between them, characters and truth values as raw bytes.
    GUtFile& operator>>(char& value);
    GUtFile& operator>>(unsigned char& value) { return *this >> reinterpret_cast<char&>(value); }
    GUtFile& operator>>(bool& value);
    GUtFile& operator>>(int32_t& value);
    GUtFile& operator>>(uint32_t& value) { return *this >> reinterpret_cast<int32_t&>(value); }
    GUtFile& operator>>(float& value);
    GUtFile& operator>>(std::string& text);
    GUtFile& operator>>(GUtString& text);
    bool ReadString(std::string& text);

    GUtFile& operator<<(char value);
    GUtFile& operator<<(unsigned char value) { return *this << static_cast<char>(value); }
    GUtFile& operator<<(bool value) { return *this << static_cast<char>(value); }
    GUtFile& operator<<(int32_t value);
    GUtFile& operator<<(uint32_t value) { return *this << static_cast<int32_t>(value); }
    GUtFile& operator<<(float value);
    GUtFile& operator<<(std::string_view text);
    GUtFile& operator<<(const char* text) { return *this << std::string_view(text ? text : ""); }
    [[gnu::format(printf, 2, 3)]] void Printf(const char* format, ...);

    // A masked 64-byte header: a 4-character magic, a version, a name of up to 31 characters and 24 further bytes.
    bool WriteHeader(std::string_view magic, uint32_t version, std::string_view name, const HeaderExtra& extra = {});
    // The magic must match, and so must the name, in any case. The first hands the version out, the second tests it.
    bool ReadHeader(std::string_view magic, uint32_t* version, std::string_view name, HeaderExtra* extra = nullptr);
    bool ReadHeader(std::string_view magic, uint32_t version, std::string_view name, HeaderExtra* extra = nullptr);

protected:
    size_t ReadStream(void* destination, size_t size);
    size_t WriteStream(const void* source, size_t size);

private:
    bool Has(int flag) const { return (m_iMode & flag) == flag; }
    void Prepare();
    bool SeekFrom(platform::File::Origin origin, int64_t offset);
    size_t BytesLeftInStream() const;
    bool ReadTextChar(char& character);
    bool ReadToken(std::string& token);
    bool ReadExactly(void* destination, size_t size);
    void WriteExactly(const void* source, size_t size);
    template <class Number>
    GUtFile& ReadNumber(Number& value, Number (GUtString::*parse)() const);

    bool _InitCompressData();
    bool ReadBlock();
    bool _CompressData(bool final);

    GUtString m_strName;
    platform::File m_ownStream;
    platform::File* m_pStream = &m_ownStream;
    int m_iMode;
    int m_iLevel;
    bool m_bEnd = false;
    bool m_bFailed = false;
    bool m_bWriteFailed = false;
    // The uncompressed block, and how much of it has been read.
    std::string m_block;
    size_t m_nBlockPos = 0;
    mutable GUtCriticalSection m_lock;
};

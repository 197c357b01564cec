#include "zumi/Utility/GUtCryptFile.h"

#include "zumi/Utility/GUtAssert.h"

namespace {

int CipherMode(int mode) {
    GUtCheck((mode & GUtFile::MODE_TEXT) == 0, "(mode & MODE_TEXT) == false");
    return (mode & GUtFile::MODE_APPEND) | GUtFile::MODE_BINARY;
}

}  // namespace

GUtCryptFile::GUtCryptFile(GUtString key, std::string_view name, int mode)
    : GUtFile(name, CipherMode(mode)), m_strKey(std::move(key)) {}

GUtCryptFile::GUtCryptFile(GUtString key, platform::File& stream, int mode)
    : GUtFile(stream, CipherMode(mode)), m_strKey(std::move(key)) {}

GUtCryptFile::GUtCryptFile(GUtString key, platform::File&& stream, int mode)
    : GUtFile(std::move(stream), CipherMode(mode)), m_strKey(std::move(key)) {}

bool GUtCryptFile::SetKey(const GUtString& key) {
    if (key.IsEmpty()) return false;
    m_strKey = key;
    return true;
}

size_t GUtCryptFile::Read(void* destination, size_t size) {
    std::string bytes(size, '\0');
    if (m_strKey.IsEmpty() || ReadStream(bytes.data(), size) != size) return 0;
    Cipher(bytes);
    return bytes.copy(static_cast<char*>(destination), size);
}

size_t GUtCryptFile::Write(const void* source, size_t size) {
    if (m_strKey.IsEmpty() || size == 0) return 0;
    std::string bytes(static_cast<const char*>(source), size);
    Cipher(bytes);
    return WriteStream(bytes.data(), size);
}

void GUtCryptFile::Cipher(std::span<char> bytes) {
    const std::string& key = m_strKey.Str();
    for (char& byte : bytes) {
        // A key set since the last byte may be shorter.
        m_nKeyPos %= key.size();
        byte ^= key[m_nKeyPos];
        m_nKeyPos = (m_nKeyPos + 1) % key.size();
    }
}

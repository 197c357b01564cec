// A binary file whose bytes pass through a repeating-key XOR. The key position runs on across all reads and writes and
// ignores seeks, so a file is handled from its start in one pass.
#pragma once

#include <span>

#include "zumi/Utility/GUtFile.h"

class GUtCryptFile : public GUtFile {
public:
    GUtCryptFile(GUtString key, std::string_view name, int mode);
    GUtCryptFile(GUtString key, platform::File& stream, int mode);
    GUtCryptFile(GUtString key, platform::File&& stream, int mode);

    // Refuses an empty key. The key position stays.
    bool SetKey(const GUtString& key);

    // All or nothing. Without a key, nothing.
    size_t Read(void* destination, size_t size) override;
    size_t Write(const void* source, size_t size) override;

private:
    void Cipher(std::span<char> bytes);

    GUtString m_strKey;
    size_t m_nKeyPos = 0;
};

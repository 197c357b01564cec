// Character input for the text parsers, from a file or from a string.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace platform {
class File;
}

class GUtIStream {
public:
    virtual ~GUtIStream() = default;

    virtual bool IsEnd() const = 0;
    // False at the end.
    virtual bool Get(char& character) = 0;
};

// Reads a borrowed file as text: CR LF arrives as LF. It reads ahead, so the file's position says nothing afterwards.
class GUtIFileStream final : public GUtIStream {
public:
    explicit GUtIFileStream(platform::File& file);

    bool IsEnd() const override { return m_nNext == m_nSize; }
    bool Get(char& character) override;

private:
    char Take();
    void Refill();

    platform::File& m_file;
    std::array<char, 4096> m_buffer;
    size_t m_nNext = 0;
    size_t m_nSize = 0;
};

class GUtIStringStream final : public GUtIStream {
public:
    explicit GUtIStringStream(std::string_view text) : m_strText(text) {}

    bool IsEnd() const override { return m_nNext == m_strText.size(); }
    bool Get(char& character) override;

private:
    std::string m_strText;
    size_t m_nNext = 0;
};

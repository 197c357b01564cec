// Cuts GBK text into tokens. Blanks and line ends separate tokens and are dropped; each delimiter is a token of its
// own. A tab is no blank, and a double-byte character is never split.
#pragma once

#include <bitset>
#include <memory>
#include <optional>
#include <vector>

#include "zumi/Utility/GUtIStream.h"
#include "zumi/Utility/GUtString.h"

class GUtTokenizer {
public:
    explicit GUtTokenizer(std::string_view text, std::string_view delimiters = {});
    explicit GUtTokenizer(platform::File& file, std::string_view delimiters = {});

    // These are false at the end.
    bool GetToken(GUtString& token);
    bool GetTokenUpper(GUtString& token);
    bool HasMoreTokens();
    // The token pushed last comes out first.
    void PushBack(GUtString token) { m_pushedTokens.push_back(std::move(token)); }

    // Raw bytes up to the stop character, which stays unread; false when the end comes first. Zero reads to the end.
    bool ReadUntil(GUtString& text, char stop);
    void SkipLine();
    // Skips one character, then takes up to `count`. Returns how many it took.
    int ReadCount(GUtString& text, int count);

    bool GetChar(char& character);
    // There is room for one.
    void UngetChar(char character);
    bool IsEnd() const { return m_pushedTokens.empty() && !m_pushedChar && m_pStream->IsEnd(); }

    bool IsDelimiter(char character) const { return m_delimiters[static_cast<unsigned char>(character)]; }
    // The line feeds read so far, plus the offset.
    int GetLine(int offset = 0) const { return m_iLineCount + offset; }

private:
    GUtTokenizer(std::unique_ptr<GUtIStream> stream, std::string_view delimiters);

    std::optional<char> m_pushedChar;
    std::vector<GUtString> m_pushedTokens;
    int m_iLineCount = 0;
    std::unique_ptr<GUtIStream> m_pStream;
    std::bitset<256> m_delimiters;
};

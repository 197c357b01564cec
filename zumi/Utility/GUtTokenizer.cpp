#include "zumi/Utility/GUtTokenizer.h"

#include "platform/Gbk.h"

namespace {

bool IsBlank(char character) {
    return character == ' ' || character == '\n' || character == '\r';
}

}  // namespace

GUtTokenizer::GUtTokenizer(std::string_view text, std::string_view delimiters)
    : GUtTokenizer(std::make_unique<GUtIStringStream>(text), delimiters) {}

GUtTokenizer::GUtTokenizer(platform::File& file, std::string_view delimiters)
    : GUtTokenizer(std::make_unique<GUtIFileStream>(file), delimiters) {}

GUtTokenizer::GUtTokenizer(std::unique_ptr<GUtIStream> stream, std::string_view delimiters)
    : m_pStream(std::move(stream)) {
    for (const char delimiter : delimiters) m_delimiters.set(static_cast<unsigned char>(delimiter));
}

bool GUtTokenizer::GetToken(GUtString& token) {
    if (!m_pushedTokens.empty()) {
        token = std::move(m_pushedTokens.back());
        m_pushedTokens.pop_back();
        return true;
    }

    std::string text;
    for (char character = 0; GetChar(character);) {
        if (platform::gbk::IsLeadByte(character)) {
            char trail = 0;
            if (!GetChar(trail)) break;
            text += {character, trail};
        } else if (IsDelimiter(character)) {
            text.empty() ? text.push_back(character) : UngetChar(character);
            break;
        } else if (!IsBlank(character)) {
            text += character;
        } else if (!text.empty()) {
            break;
        }
    }
    token = std::move(text);
    return !token.IsEmpty();
}

bool GUtTokenizer::GetTokenUpper(GUtString& token) {
    if (!GetToken(token)) return false;
    token.ToUpper();
    return true;
}

bool GUtTokenizer::HasMoreTokens() {
    GUtString token;
    if (!GetToken(token)) return false;
    PushBack(std::move(token));
    return true;
}

bool GUtTokenizer::ReadUntil(GUtString& text, char stop) {
    char character = 0;
    if (!GetChar(character)) return false;
    text.Empty();
    do {
        if (stop != 0 && character == stop) {
            UngetChar(character);
            return true;
        }
        text += character;
    } while (GetChar(character));
    return stop == 0;
}

void GUtTokenizer::SkipLine() {
    GUtString skipped;
    ReadUntil(skipped, '\n');
}

int GUtTokenizer::ReadCount(GUtString& text, int count) {
    text.Empty();
    char character = 0;
    GetChar(character);
    while (text.Length() < count && GetChar(character)) text += character;
    return text.Length();
}

bool GUtTokenizer::GetChar(char& character) {
    if (m_pushedChar) {
        character = *m_pushedChar;
        m_pushedChar.reset();
    } else if (!m_pStream->Get(character)) {
        return false;
    }
    if (character == '\n') ++m_iLineCount;
    return true;
}

void GUtTokenizer::UngetChar(char character) {
    m_pushedChar = character;
    if (character == '\n') --m_iLineCount;
}

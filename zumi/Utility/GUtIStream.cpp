#include "zumi/Utility/GUtIStream.h"

#include "platform/FileSystem.h"

GUtIFileStream::GUtIFileStream(platform::File& file) : m_file(file) {
    Refill();
}

bool GUtIFileStream::Get(char& character) {
    if (IsEnd()) return false;
    character = Take();
    if (character == '\r' && !IsEnd() && m_buffer[m_nNext] == '\n') character = Take();
    return true;
}

char GUtIFileStream::Take() {
    const char character = m_buffer[m_nNext++];
    if (m_nNext == m_nSize) Refill();
    return character;
}

void GUtIFileStream::Refill() {
    m_nNext = 0;
    m_nSize = m_file.Read(m_buffer.data(), m_buffer.size());
}

bool GUtIStringStream::Get(char& character) {
    if (IsEnd()) return false;
    character = m_strText[m_nNext++];
    return true;
}

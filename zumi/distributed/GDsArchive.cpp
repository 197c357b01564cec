#include "zumi/distributed/GDsArchive.h"

#include "zumi/distributed/GDsAddress.h"

bool GDsArchive::TextWord(uint32_t& word, int bits) {
    return m_bReading ? m_stream.ReadInt(word, bits) : m_stream.WriteInt(word, bits);
}

bool GDsArchive::LongWord(int64_t& word, int bits) {
    return m_bReading ? m_stream.ReadLongLong(word, bits) : m_stream.WriteLongLong(word, bits);
}

bool GDsArchive::Float(float& value, int bits) {
    return m_bReading ? m_stream.ReadFloat(value, bits) : m_stream.WriteFloat(value, bits);
}

bool GDsArchive::String(GUtString& value) {
    return m_bReading ? m_stream.ReadString(value) : m_stream.WriteString(value);
}

bool GDsArchive::String(std::string& value) {
    GUtString text(value);
    if (!String(text)) return false;
    if (m_bReading) value = text.Str();
    return true;
}

bool GDsArchive::Address(GDsAddress& value) {
    return m_bReading ? value.ReadFrom(m_stream) : value.WriteTo(m_stream);
}

bool GDsArchive::Stream(GUtMemoryStream& value) {
    if (m_stream.StreamType() != GUtStream::STREAM_MEMORY) return false;
    auto& stream = static_cast<GUtMemoryStream&>(m_stream);
    if (!m_bReading) return stream.WriteMemoryStream(value);

    value.Reset();
    const bool read = stream.ReadStream(value);
    value.SetWritePos(0);
    return read;
}

#include "zumi/distributed/GDsStreamMsg.h"

#include "zumi/Utility/GUtLog.h"

namespace {

GUtMemoryStream* AsMemoryStream(GUtStream& stream, const char* operation) {
    if (stream.StreamType() == GUtStream::STREAM_MEMORY) return static_cast<GUtMemoryStream*>(&stream);
    debug_out << "GDsMStreamMsg::" << operation << "(), only memory stream is supported, msg ignored\n";
    GUtAssert("0");
    return nullptr;
}

}  // namespace

GDsMStreamMsg::GDsMStreamMsg(int capacityBytes) : m_writeStream(capacityBytes), m_readStream(capacityBytes) {}

GDsMStreamMsg& GDsMStreamMsg::operator=(const GDsMStreamMsg&) {
    GUtAssert("0");
    return *this;
}

bool GDsMStreamMsg::SerializeTo(GUtStream& stream) {
    GUtMemoryStream* target = AsMemoryStream(stream, "SerializeTo");
    if (!target) return false;
    target->SetTypeInfo(false);
    return target->WriteMemoryStream(IsReceived() ? m_readStream : m_writeStream, m_iWriteSize, m_bWriteSizeField);
}

bool GDsMStreamMsg::SerializeFrom(GUtStream& stream) {
    GUtMemoryStream* source = AsMemoryStream(stream, "SerializeFrom");
    if (!source) return false;
    source->SetTypeInfo(false);
    m_readStream.Reset();
    const bool read = source->ReadStream(m_readStream, m_iReadSize);
    m_readStream.SetWritePos(0);
    return read;
}

void GDsMStreamMsg::ResetData() {
    m_writeStream.Reset();
    m_readStream.Reset();
}

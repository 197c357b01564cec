#include "zumi/distributed/GDsPacketBody.h"

#include "zumi/Utility/GUtLog.h"

namespace {

constexpr int kCountBits = 9;
constexpr int kPositionBits = 19;
constexpr const char* kReadTitle = "GDsTransportLayerLink::PrepareNextMsg() warning !";

}  // namespace

GUtMemoryStream& GDsPacketWriter::BeginMsg() {
    m_iMsgStart = m_stream.GetPos();
    m_stream.WriteInt(0, kPositionBits);
    return m_stream;
}

int GDsPacketWriter::EndMsg() {
    const int end = m_stream.GetPos();
    m_stream.SetTypeInfo(false);
    m_stream.SetWritePos(m_iMsgStart);
    m_stream.WriteInt(end, kPositionBits);
    m_stream.SetWritePos(end, true);
    ++m_iCount;
    return end - m_iMsgStart;
}

GNwPacketPtr GDsPacketWriter::TakePacket() {
    m_stream.SetWritePos(0);
    m_stream.WriteInt(m_iCount, kCountBits);
    // Most packets are tiny, so a copy of the right size is cheaper than a new buffer of the largest.
    const std::span<const uint8_t> body = m_stream.GetBytes();
    auto packet = std::make_unique<GNwPacket>(static_cast<int>(body.size()));
    std::memcpy(packet->GetData(), body.data(), body.size());
    Clear();
    return packet;
}

void GDsPacketWriter::Clear() {
    CutBackTo(0);
    m_stream.WriteInt(0, kCountBits);
    m_iCount = 0;
}

void GDsPacketWriter::CutBackTo(int position) {
    // Padding is skipped rather than written, and must not carry old bits onto the wire.
    const int firstByte = position / 8;
    if (const int usedBytes = static_cast<int>(m_stream.GetBytes().size()); firstByte < usedBytes) {
        uint8_t* const bytes = m_stream.GetBuffer();
        bytes[firstByte] &= (1 << position % 8) - 1;
        std::fill(bytes + firstByte + 1, bytes + usedBytes, 0);
    }
    m_stream.ClearError();
    m_stream.SetTypeInfo(false);
    m_stream.SetWritePos(position, true);
}

void GDsPacketReader::Open(GNwPacketPtr packet) {
    Close();
    if (const int size = packet->GetDataSize(); size * 8 >= kCountBits) {
        m_RecieveStream.AttachBuffer(packet->GetData(), size, 0, size * 8);
        m_RecieveStream.ReadInt(m_iNumRecievePacketMsg, kCountBits);
    }
    m_pPacket = std::move(packet);
    if (!GUtCheck(m_iNumRecievePacketMsg >= 1, "m_iNumRecievePacketMsg >= 1")) Close();
}

void GDsPacketReader::Close() {
    m_RecieveStream = GUtMemoryStream();
    m_pPacket.reset();
    m_iNumRecievePacketMsg = 0;
    m_bHasMsg = false;
}

bool GDsPacketReader::BeginMsg() {
    const bool hasPosition = m_RecieveStream.ReadInt(m_iNextMsgAddr, kPositionBits);
    m_iAddressStart = m_RecieveStream.GetPos();
    if (!hasPosition || m_iNextMsgAddr < m_iAddressStart || m_iNextMsgAddr > m_RecieveStream.GetCapacity()) {
        debug_out.Warning(kReadTitle, "Bad message position, rest of packet dropped");
        Close();
        return false;
    }

    m_bHasMsg = true;
    m_address = {};
    if (!m_address.UnSerialize(m_RecieveStream) || HasOverrun()) {
        debug_out.Warning(kReadTitle, "Address longer than its message, message dropped");
        FinishMsg();
        return false;
    }
    m_iAddressEnd = m_RecieveStream.GetPos();
    return true;
}

void GDsPacketReader::FinishMsg() {
    if (!std::exchange(m_bHasMsg, false)) return;
    if (--m_iNumRecievePacketMsg == 0) return Close();
    m_RecieveStream.ClearError();
    m_RecieveStream.SetTypeInfo(false);
    m_RecieveStream.SetWritePos(m_iNextMsgAddr);
}

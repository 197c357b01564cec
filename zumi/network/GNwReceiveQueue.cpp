#include "zumi/network/GNwReceiveQueue.h"

#include "zumi/Utility/GUtLog.h"
#include "zumi/network/GNwSocket.h"

static_assert(GNwReceiveQueue::QUEUE_SIZE >= 2 * GNwPacket::kMaxWireSize, "An unfinished packet and a read must fit");

GNwPacket* GNwReceiveQueue::ReadPacket(GNwSocket& socket, int& readResult) {
    readResult = 0;
    GNwPacket* packet = m_iFailure ? nullptr : TakeFront();
    if (!packet && !m_iFailure) {
        readResult = Fill(socket);
        if (readResult > 0) packet = TakeFront();
    }
    if (m_iFailure) readResult = m_iFailure;
    return packet;
}

GNwPacket* GNwReceiveQueue::TakeFront() {
    const int held = m_nEnd - m_nFront;
    if (held < static_cast<int>(sizeof(uint16_t))) return nullptr;
    const int size = GNwLoad<uint16_t>(&m_bytes[m_nFront]);
    if (size < GNwPacket::kHeaderSize || size > GNwPacket::kMaxWireSize) {
        debug_out.Warning("Receive error packet", "size %d", size);
        m_iFailure = GNW_FAILED;
        return nullptr;
    }
    if (held < size) return nullptr;

    m_view.DetachBuffer();
    m_view.AttachBuffer(std::span(m_bytes).subspan(m_nFront, size));
    m_nFront += size;
    return &m_view;
}

int GNwReceiveQueue::Fill(GNwSocket& socket) {
    if (m_nFront > 0) {
        m_nEnd -= m_nFront;
        std::memmove(m_bytes.data(), m_bytes.data() + m_nFront, m_nEnd);
        m_nFront = 0;
    }
    const int result = socket.Receive(std::span(m_bytes).subspan(m_nEnd, GNwPacket::kMaxWireSize));
    if (result < 0) {
        m_iFailure = result;
    } else {
        m_nEnd += result;
    }
    return result;
}

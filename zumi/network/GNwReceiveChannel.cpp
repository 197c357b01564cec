#include "zumi/network/GNwReceiveChannel.h"

#include <cstdlib>

#include "zumi/Utility/GUtLog.h"

namespace {

// Numbers that lie further apart than half their range have wrapped.
bool IsNewer(int number, int than) {
    constexpr int kHalfRange = 32766;
    return std::abs(number - than) < kHalfRange ? number > than : number < than;
}

}  // namespace

bool GNwReceiveChannel::PutPacket(GNwPacket& piece) {
    GNwPacketPtr packet = AssemblePiece(piece);
    if (!packet) return false;
    m_lstPackets.push_back(std::move(packet));
    return true;
}

GNwPacketPtr GNwReceiveChannel::GetPacket() {
    if (m_lstPackets.empty()) return nullptr;
    GNwPacketPtr packet = std::move(m_lstPackets.front());
    m_lstPackets.pop_front();
    GUtCheck(packet->AllPiecesReceived(), "pPacket->AllPiecesReceived()");
    return packet;
}

void GNwReceiveChannel::Reset() {
    m_lstPackets.clear();
    m_halfRebuilt.clear();
}

GNwPacketPtr GNwReceiveChannel::AssemblePiece(const GNwPacket& piece) {
    if (!piece.IsSoundPiece()) {
        debug_out.Warning("GNwReceiveChannel::AssemblePiece()", "Piece %d of %d with %d of %d bytes refused",
                          piece.GetPieceIndex(), piece.GetPieceCount(), piece.GetDataSize(), piece.GetPieceSize());
        return nullptr;
    }
    if (const auto begun = m_halfRebuilt.find(piece.MessageNo()); begun != m_halfRebuilt.end()) {
        return begun->second->AddPiece(piece) ? std::move(m_halfRebuilt.extract(begun).mapped()) : nullptr;
    }

    auto packet = std::make_unique<GNwPacket>(piece.GetPieceSize() * piece.GetPieceCount());
    packet->InitFromPiece(piece);
    if (packet->AddPiece(piece)) return packet;
    if (m_halfRebuilt.size() == kMaxHalfRebuilt) {
        debug_out.Warning("GNwReceiveChannel::AssemblePiece()", "Too many unfinished packets, one dropped");
        m_halfRebuilt.erase(m_halfRebuilt.begin());
    }
    m_halfRebuilt.emplace(piece.MessageNo(), std::move(packet));
    return nullptr;
}

GNwPacketPtr GNwReceiveChannel::GetLivePacket(int transitSeconds) {
    while (GNwPacketPtr packet = GNwReceiveChannel::GetPacket()) {
        if (packet->GetAge() + transitSeconds <= packet->GetTypeParameter()) return packet;
    }
    return nullptr;
}

GNwPacketPtr GNwTCPMostRecentReceiveChannel::GetPacket() {
    if (const int obsolete = GetPacketCount() - 1; obsolete > 0) {
        debug_out << "GNwTCPMostRecentReceiveChannel::GetPacket, delete " << obsolete << " obselete packets\n";
        m_lstPackets.erase(m_lstPackets.begin(), m_lstPackets.end() - 1);
    }
    return GNwTCPReceiveChannel::GetPacket();
}

bool GNwTCPSystemReceiveChannel::PutPacket(GNwPacket& piece) {
    piece.ResetCursor();
    piece.GetByte();
    GUtCheck(piece.PacketType() == PT_SYSTEM_PACKET, "pPacket->PacketType() == PT_SYSTEM_PACKET");
    return false;
}

GNwPacketPtr GNwRUDPReceiveChannel::AssemblePiece(const GNwPacket& piece) {
    GNwPacketPtr packet = GNwReceiveChannel::AssemblePiece(piece);
    if (packet) packet->RestartAge();
    return packet;
}

bool GNwRUDPNotGuaranteedReceiveChannel::PutPacket(GNwPacket& piece) {
    GNwRUDPReceiveChannel::PutPacket(piece);
    const auto lowest = m_halfRebuilt.begin();
    if (lowest != m_halfRebuilt.end() && lowest->second->GetAge() > kHalfRebuiltLifetime) m_halfRebuilt.erase(lowest);
    return true;
}

bool GNwRUDPMostRecentReceiveChannel::PutPacket(GNwPacket& piece) {
    GUtCheck(piece.PacketType() == PT_MOST_RECENT, "pPacket->PacketType() == PT_MOST_RECENT");
    if (!IsNewer(piece.MessageNo(), m_nMostRecentMsgNo)) return false;
    GNwPacketPtr packet = AssemblePiece(piece);
    if (!packet) return false;

    m_nMostRecentMsgNo = piece.MessageNo();
    m_halfRebuilt.erase(m_halfRebuilt.begin(), m_halfRebuilt.lower_bound(m_nMostRecentMsgNo));
    m_lstPackets.clear();
    m_lstPackets.push_back(std::move(packet));
    return true;
}

void GNwRUDPMostRecentReceiveChannel::Reset() {
    GNwReceiveChannel::Reset();
    m_nMostRecentMsgNo = -1;
}

GNwPacketPtr GNwRUDPTimeCriticalReceiveChannel::GetPacket() {
    return GetLivePacket(static_cast<uint8_t>(static_cast<int>(m_socket.GetLatency() / 2)));
}

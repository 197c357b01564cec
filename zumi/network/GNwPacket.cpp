#include "zumi/network/GNwPacket.h"

#include <algorithm>

#include "zumi/Utility/GUtLog.h"
#include "zumi/network/GNwNetwork.h"

GNwPacket::GNwPacket(int bodyCapacity) {
    if (bodyCapacity < 0) return;
    if (!GUtCheck(bodyCapacity <= kMaxBodySize, "bodyCapacity <= kMaxBodySize")) bodyCapacity = kMaxBodySize;
    const size_t size = kHeaderSize + bodyCapacity;
    m_pOwnedBytes = std::make_unique<uint8_t[]>(size);
    m_buffer = {m_pOwnedBytes.get(), size};
    SetDataSize(bodyCapacity);
    SetPieceCount(1);
    SetPacketType(PT_DUMMY);
}

void GNwPacket::AttachBuffer(std::span<uint8_t> buffer) {
    if (!m_buffer.empty()) {
        GNwLog(GNW_LOG_CONSOLE, "GNwPacket: detaching an existing buffer, might cause memory leak\n");
        GUtAssert("0");
    }
    GUtCheck(buffer.data(), "m_pcHeader != NULL");
    m_buffer = buffer;
}

void GNwPacket::CopyFrom(const GNwPacket& other) {
    if (!GUtCheck(other.GetDataSize() <= Capacity(), "other.GetDataSize() <= Capacity()")) return;
    std::memmove(GetHeader(), other.m_buffer.data(), other.GetSize());
}

void GNwPacket::CopyHeaderFrom(const GNwPacket& other) {
    std::memmove(GetHeader(), other.m_buffer.data(), kHeaderSize);
    // The size field bounds every access to the bytes.
    SetDataSize(std::min(GetDataSize(), Capacity()));
}

void GNwPacket::SetDataSize(int size) {
    if (size == kUpToCursor) size = m_nCurrentPos;
    if (!GUtCheck(size >= 0 && size <= Capacity(), "size <= Capacity()")) return;
    SetField(kSizeAt, static_cast<uint16_t>(kHeaderSize + size));
}

bool GNwPacket::IsGuaranteed() const {
    return m_buffer[kTypeAt] <= PT_GUARANTEED_NOT_ORDERED || m_buffer[kTypeAt] == PT_SYSTEM_PACKET;
}

const char* GNwPacket::TypeName(int type) {
    static constexpr const char* kNames[] = {"PT_GUARANTEED_URGENT",
                                             "PT_GUARANTEED_ORDERED",
                                             "PT_GUARANTEED_NOT_ORDERED",
                                             "PT_TIME_CRITICAL",
                                             "PT_NOT_GUARANTEED",
                                             "PT_MOST_RECENT",
                                             "PT_SYSTEM_PACKET",
                                             "PT_ACK",
                                             "PT_DUMMY"};
    return type >= 0 && type <= PT_DUMMY ? kNames[type] : "";
}

void GNwPacket::Dump() const {
    std::string text = "GNwPacket: Receive a packet, encrypted data:\n";
    for (const uint8_t byte : Bytes()) text += std::to_string(static_cast<int8_t>(byte)) + ' ';
    debug_out << text + '\n';
}

uint8_t* GNwPacket::TakeAtCursor(int width) {
    if (!GUtCheck(width <= Capacity() - m_nCurrentPos, "m_nCurrentPos < m_nAllocSize")) return nullptr;
    return GetData() + std::exchange(m_nCurrentPos, m_nCurrentPos + width);
}

void GNwPacket::PutString(std::string_view text) {
    const int position = m_nCurrentPos;
    if (TakeAtCursor(static_cast<int>(text.size()) + 1)) PutStringAt(position, text);
}

GUtString GNwPacket::GetString() {
    const GUtString text = GetStringAt(m_nCurrentPos);
    return TakeAtCursor(text.Length() + 1) ? text : GUtString();
}

void GNwPacket::PutStringAt(int position, std::string_view text) {
    if (!GUtCheck(position >= 0 && std::ssize(text) < Capacity() - position, "nBytePos < m_nAllocSize")) return;
    *std::copy(text.begin(), text.end(), GetData() + position) = 0;
}

GUtString GNwPacket::GetStringAt(int position) const {
    if (!GUtCheck(position >= 0 && position < Capacity(), "nBytePos < m_nAllocSize")) return {};
    const auto rest = m_buffer.subspan(kHeaderSize + position);
    return std::string(rest.begin(), std::find(rest.begin(), rest.end(), 0));
}

bool GNwPacket::IsSoundPiece() const {
    return GetPieceIndex() < GetPieceCount() && GetPieceCount() <= kMaxPieces && GetDataSize() <= GetPieceSize() &&
           GetPieceSize() * GetPieceCount() <= kMaxBodySize;
}

void GNwPacket::InitFromPiece(const GNwPacket& piece) {
    m_receivedPieces.reset();
    SetPacketType(piece.PacketType());
    SetTypeParameter(piece.GetTypeParameter());
    SetMessageNo(piece.MessageNo());
    SetPieceCount(piece.GetPieceCount());
    SetPieceSize(piece.GetPieceSize());
}

bool GNwPacket::AddPiece(const GNwPacket& piece) {
    const bool fits = piece.IsSoundPiece() && piece.GetPieceCount() == GetPieceCount() &&
                      piece.GetPieceSize() == GetPieceSize() && GetPieceSize() * GetPieceCount() <= Capacity();
    const int index = piece.GetPieceIndex();
    if (!fits || m_receivedPieces[index]) return false;

    const int offset = index * GetPieceSize();
    std::memcpy(GetData() + offset, piece.Body().data(), piece.GetDataSize());
    m_receivedPieces.set(index);
    if (index == GetPieceCount() - 1) SetDataSize(offset + piece.GetDataSize());
    return AllPiecesReceived();
}

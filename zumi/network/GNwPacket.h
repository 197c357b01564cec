// The unit that the network layer moves: a 22-byte header and a body in one buffer, laid out as on the wire.
#pragma once

#include <bitset>
#include <memory>
#include <span>
#include <string_view>

#include "zumi/Utility/GUtString.h"
#include "zumi/Utility/GUtTimer.h"
#include "zumi/network/GNwBytes.h"

class GNwEncryptor;

// The type selects the delivery channel at both ends.
enum GNwPacketType : uint8_t {
    PT_GUARANTEED_URGENT,
    PT_GUARANTEED_ORDERED,
    PT_GUARANTEED_NOT_ORDERED,
    PT_TIME_CRITICAL,
    PT_NOT_GUARANTEED,
    PT_MOST_RECENT,
    PT_SYSTEM_PACKET,
    PT_ACK,
    PT_DUMMY,
};

class GNwPacket {
public:
    static constexpr int kHeaderSize = 22;
    static constexpr int kMaxBodySize = 0xFFFF - kHeaderSize;
    // The most that a socket takes from a peer.
    static constexpr int kMaxWireSize = 32791;
    static constexpr int kMaxPieces = 8;
    static constexpr int kSequenceCount = 65530;
    static constexpr int kNoSequence = -1;
    static constexpr int kNoBuffer = -1;
    static constexpr int kUpToCursor = -1;

    // With kNoBuffer it is a view, waiting for AttachBuffer().
    explicit GNwPacket(int bodyCapacity);

    // The buffer stays its owner's, and must hold at least a header.
    void AttachBuffer(std::span<uint8_t> buffer);
    std::span<uint8_t> DetachBuffer() { return std::exchange(m_buffer, {}); }
    void CopyFrom(const GNwPacket& other);
    void CopyHeaderFrom(const GNwPacket& other);

    int GetSize() const { return Field<uint16_t>(kSizeAt); }
    int GetDataSize() const { return GetSize() - kHeaderSize; }
    void SetDataSize(int size);
    uint8_t* GetHeader() { return m_buffer.data(); }
    uint8_t* GetData() { return m_buffer.data() + kHeaderSize; }
    std::span<const uint8_t> Bytes() const { return m_buffer.first(GetSize()); }
    std::span<const uint8_t> Body() const { return Bytes().subspan(kHeaderSize); }

    uint32_t GetSizeCheck() const { return Field<uint32_t>(kSizeCheckAt); }
    uint32_t GetCheckSum() const { return Field<uint32_t>(kCheckSumAt); }
    int GetSequence() const { return Field<uint16_t>(kSequenceAt); }
    int PacketType() const { return m_buffer[kTypeAt] & kTypeMask; }
    // For PT_TIME_CRITICAL, the seconds of life left.
    int GetTypeParameter() const { return m_buffer[kTypeParameterAt]; }
    int MessageNo() const { return Field<uint16_t>(kMessageNoAt); }
    int GetPieceCount() const { return m_buffer[kPieceCountAt]; }
    int GetPieceIndex() const { return m_buffer[kPieceIndexAt]; }
    int GetPieceSize() const { return Field<uint16_t>(kPieceSizeAt); }

    void SetSizeCheck(uint32_t value) { SetField(kSizeCheckAt, value); }
    void SetCheckSum(uint32_t value) { SetField(kCheckSumAt, value); }
    void SetSequence(uint16_t value) { SetField(kSequenceAt, value); }
    void SetPacketType(uint8_t value) { SetField(kTypeAt, value); }
    void SetTypeParameter(uint8_t value) { SetField(kTypeParameterAt, value); }
    void SetMessageNo(uint16_t value) { SetField(kMessageNoAt, value); }
    void SetPieceCount(uint8_t value) { SetField(kPieceCountAt, value); }
    void SetPieceIndex(uint8_t value) { SetField(kPieceIndexAt, value); }
    void SetPieceSize(uint16_t value) { SetField(kPieceSizeAt, value); }

    bool IsGuaranteed() const;
    static const char* TypeName(int type);
    void RestartAge() { m_ageTimer.Restart(); }
    double GetAge() const { return m_ageTimer.GetElapsed(); }
    void Dump() const;

    // Body access at the cursor. What would pass the capacity is reported, and reads as zero or is not written.
    void ResetCursor() { m_nCurrentPos = 0; }
    void PutByte(uint8_t value) { Put(value); }
    void PutShort(uint16_t value) { Put(value); }
    void PutInt(uint32_t value) { Put(value); }
    void PutFloat(float value) { Put(value); }
    void PutString(std::string_view text);
    uint8_t GetByte() { return Get<uint8_t>(); }
    uint16_t GetShort() { return Get<uint16_t>(); }
    uint32_t GetInt() { return Get<uint32_t>(); }
    float GetFloat() { return Get<float>(); }
    GUtString GetString();
    // These leave the cursor alone.
    void PutStringAt(int position, std::string_view text);
    GUtString GetStringAt(int position) const;

    // Whether its count, index and sizes make it a piece of some packet.
    bool IsSoundPiece() const;
    // For a new packet whose capacity is the piece's size times its count.
    void InitFromPiece(const GNwPacket& piece);
    // True once all pieces are in. A repeated piece, or one that does not fit this packet, is refused.
    bool AddPiece(const GNwPacket& piece);
    bool AllPiecesReceived() const { return static_cast<int>(m_receivedPieces.count()) == GetPieceCount(); }

    // A sender sets the sequence, then calls Encrypt() and ComputeCheckSum(); a receiver goes backwards.
    bool Encrypt(GNwEncryptor& encryptor);
    void ComputeCheckSum();
    // Leaves the field at 0.
    bool CheckCheckSum();
    // Refuses what is not newer than `lastSequence`. Without `commit`, that and the encryptor stay as they were.
    bool Decrypt(GNwEncryptor& encryptor, int& lastSequence, bool commit = true);
    // A sealed packet has its final bytes.
    bool IsSealed() const { return m_bSealed; }
    void MarkSealed() { m_bSealed = true; }

private:
    enum Offset {
        kSizeAt = 0,
        kSizeCheckAt = 2,
        kCheckSumAt = 6,
        kSequenceAt = 10,
        kTypeAt = 12,
        kTypeParameterAt = 13,
        kMessageNoAt = 14,
        kPieceCountAt = 16,
        kPieceIndexAt = 17,
        kPieceSizeAt = 18,
    };
    static constexpr uint8_t kTypeMask = 0x7F;

    template <class T>
    T Field(Offset offset) const {
        return GNwLoad<T>(m_buffer.data() + offset);
    }
    template <class T>
    void SetField(Offset offset, T value) {
        GNwStore(m_buffer.data() + offset, value);
    }
    template <class T>
    void Put(T value) {
        if (uint8_t* place = TakeAtCursor(sizeof value)) GNwStore(place, value);
    }
    template <class T>
    T Get() {
        const uint8_t* place = TakeAtCursor(sizeof(T));
        return place ? GNwLoad<T>(place) : T();
    }

    int Capacity() const { return static_cast<int>(m_buffer.size()) - kHeaderSize; }
    uint8_t* TakeAtCursor(int width);
    uint32_t CalculateCheckSum();
    std::span<uint8_t> CipheredBytes() { return m_buffer.subspan(kTypeAt, GetSize() - kTypeAt); }

    std::unique_ptr<uint8_t[]> m_pOwnedBytes;
    std::span<uint8_t> m_buffer;
    int m_nCurrentPos = 0;
    GUtTimer m_ageTimer;
    std::bitset<kMaxPieces> m_receivedPieces;
    bool m_bSealed = false;
};

using GNwPacketPtr = std::unique_ptr<GNwPacket>;

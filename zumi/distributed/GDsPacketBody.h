// The body of a packet: a 9-bit count, then that many messages. Each is the 19-bit position of its own end, its
// address and, from the next byte boundary, its key and fields. Positions count bits from the start of the body.
#pragma once

#include "zumi/Utility/GUtMemoryStream.h"
#include "zumi/distributed/GDsVirAddress.h"
#include "zumi/network/GNwPacket.h"

// Collects messages for one packet.
class GDsPacketWriter {
public:
    static constexpr int kBodySize = 32768;
    static constexpr int kMaxMessages = 511;

    GDsPacketWriter() { Clear(); }

    // The caller writes the address and the rest to the stream, and ends with one of the other two.
    GUtMemoryStream& BeginMsg();
    // Gives the message's size in bits.
    int EndMsg();
    void CancelMsg() { CutBackTo(m_iMsgStart); }

    bool IsEmpty() const { return m_iCount == 0; }
    bool IsFull() const { return m_iCount == kMaxMessages; }
    // Leaves the writer empty.
    GNwPacketPtr TakePacket();
    void Clear();

private:
    void CutBackTo(int position);

    GUtMemoryStream m_stream{kBodySize};
    int m_iMsgStart = 0;
    int m_iCount = 0;
};

// Walks the messages of one packet, trusting neither its count nor its positions.
class GDsPacketReader {
public:
    void Open(GNwPacketPtr packet);
    bool IsOpen() const { return m_pPacket != nullptr; }
    void Close();

    // Reads up to the end of the address. When that fails, the message or the rest of the packet has been dropped.
    bool BeginMsg();
    // Closes the packet after its last message.
    void FinishMsg();

    bool HasMsg() const { return m_bHasMsg; }
    const GDsVirAddress& GetAddress() const { return m_address; }
    GUtMemoryStream& GetStream() { return m_RecieveStream; }
    // From the start of the address.
    int GetMsgBits() const { return m_iNextMsgAddr - m_iAddressStart; }
    // The key and fields, undecoded, and the bits skipped to reach their byte boundary.
    const uint8_t* GetContent() const { return m_pPacket->GetData() + ContentStart() / 8; }
    int GetContentBits() const { return std::max(0, m_iNextMsgAddr - ContentStart()); }
    int GetPaddingBits() const { return m_iNextMsgAddr - m_iAddressEnd - GetContentBits(); }
    // Whether the stream has been read into the next message.
    bool HasOverrun() const { return m_RecieveStream.GetPos() < 0 || m_RecieveStream.GetPos() > m_iNextMsgAddr; }

private:
    int ContentStart() const { return (m_iAddressEnd + 7) / 8 * 8; }

    GNwPacketPtr m_pPacket;
    GUtMemoryStream m_RecieveStream;
    // Those not yet finished.
    int m_iNumRecievePacketMsg = 0;
    int m_iNextMsgAddr = 0;
    int m_iAddressStart = 0;
    int m_iAddressEnd = 0;
    GDsVirAddress m_address;
    bool m_bHasMsg = false;
};

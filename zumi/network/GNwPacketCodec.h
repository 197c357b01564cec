// The numbering and the two ciphers of one path of a connection, TCP or UDP.
#pragma once

#include "zumi/network/GNwEncryptor.h"
#include "zumi/network/GNwPacket.h"

class GNwPacketCodec {
public:
    explicit GNwPacketCodec(const GNwCipherParameters& parameters)
        : m_sendEncryptor(parameters), m_receiveEncryptor(parameters) {}

    void SetStates(uint32_t key) {
        m_sendEncryptor.SetStates(key);
        m_receiveEncryptor.SetStates(key);
    }
    int GetNextSequence() { return std::exchange(m_iNextSequence, (m_iNextSequence + 1) % GNwPacket::kSequenceCount); }
    int GetLastAccepted() const { return m_iLastAccepted; }

    // Numbers, ciphers and stamps a packet, once. A field that its sender has filled in already is left alone.
    void Seal(GNwPacket& packet, bool cipher = true) {
        if (packet.IsSealed()) return;
        if (packet.GetSequence() == 0) {
            packet.SetSequence(GetNextSequence());
            if (cipher) packet.Encrypt(m_sendEncryptor);
        }
        if (packet.GetCheckSum() == 0) packet.ComputeCheckSum();
        packet.MarkSealed();
    }
    bool Decrypt(GNwPacket& packet) { return packet.Decrypt(m_receiveEncryptor, m_iLastAccepted); }

private:
    GNwEncryptor m_sendEncryptor;
    GNwEncryptor m_receiveEncryptor;
    int m_iNextSequence = 0;
    int m_iLastAccepted = GNwPacket::kNoSequence;
};

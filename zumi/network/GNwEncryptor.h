// The stream cipher of one direction of a connection: two key generators that step once a packet.
#pragma once

#include <array>
#include <cstdint>
#include <span>

class GUtSettings;

// Two for each generator. Both ends of a connection must use the same.
using GNwCipherParameters = std::array<uint32_t, 4>;

// A setting of four numbers between commas, decimal or with "0x". Anything else is reported.
GNwCipherParameters GNwReadCipherParameters(const GUtSettings& settings, const char* name,
                                            const GNwCipherParameters& fallback);
// The settings "TcpCipher" and "UdpCipher".
const GNwCipherParameters& GNwTCPCipherParameters();
const GNwCipherParameters& GNwUDPCipherParameters();

class GNwKeyGenerator {
public:
    GNwKeyGenerator(uint32_t addend, uint32_t factor)
        : m_uState(addend ^ factor), m_uAddend(addend), m_uFactor(factor) {}

    void Step() {
        const uint32_t mixed = (~m_uState + m_uAddend) * m_uFactor;
        // The shift copies the sign bit.
        m_uState = static_cast<uint32_t>(static_cast<int32_t>(mixed) >> 16) ^ mixed;
    }
    void SetState(uint32_t state) { m_uState = state; }
    uint32_t GetValue() const { return m_uState; }

private:
    uint32_t m_uState;
    uint32_t m_uAddend;
    uint32_t m_uFactor;
};

class GNwEncryptor {
public:
    enum Generator { kSizeGenerator, kDataGenerator };
    using Digest = std::array<uint8_t, 16>;

    explicit GNwEncryptor(const GNwCipherParameters& parameters);

    // Re-keys both generators; their parameters stay.
    void SetStates(uint32_t key);
    void SaveEntryStates() { m_entrySlot = m_generators; }
    void RestoreEntryStates() { m_generators = m_entrySlot; }
    void SavePacketStates() { m_packetSlot = m_generators; }
    void RestorePacketStates() { m_generators = m_packetSlot; }
    void Advance(int packets);

    // The generator steps once for each four bytes begun.
    uint32_t XorValue(uint32_t value, Generator generator);
    void XorBuffer(std::span<uint8_t> bytes, Generator generator);

    // MD5.
    static Digest GetBufferDigest(std::span<const uint8_t> bytes);
    static bool GetFileDigest(const char* fileName, Digest& digest);

private:
    using Generators = std::array<GNwKeyGenerator, 2>;

    Generators m_generators;
    Generators m_entrySlot;
    Generators m_packetSlot;
};

#include "zumi/network/GNwEncryptor.h"

#include <algorithm>
#include <sstream>

#include "platform/FileSystem.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtMD5.h"
#include "zumi/Utility/GUtSettings.h"
#include "zumi/network/GNwBytes.h"

GNwCipherParameters GNwReadCipherParameters(const GUtSettings& settings, const char* name,
                                            const GNwCipherParameters& fallback) {
    std::string text = settings.Get(name, "");
    if (text.empty()) return fallback;

    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream numbers(text);
    numbers.unsetf(std::ios::basefield);
    GNwCipherParameters parameters{};
    for (uint32_t& parameter : parameters) numbers >> parameter;
    if (std::string rest; numbers && !(numbers >> rest)) return parameters;
    debug_out.Error(GUtSettings::kFileName, "%s must be four 32-bit numbers; using the default", name);
    return fallback;
}

const GNwCipherParameters& GNwTCPCipherParameters() {
    static const GNwCipherParameters parameters =
        GNwReadCipherParameters(GUtSettings::Shared(), "TcpCipher", {0x12345678, 0x9ABCDEF1, 0x0F1E2D3C, 0xC3D2E1F7});
    return parameters;
}

const GNwCipherParameters& GNwUDPCipherParameters() {
    static const GNwCipherParameters parameters =
        GNwReadCipherParameters(GUtSettings::Shared(), "UdpCipher", {0x2468ACE0, 0x7F4A7C15, 0x5A3C96E2, 0xB5297A4D});
    return parameters;
}

GNwEncryptor::GNwEncryptor(const GNwCipherParameters& parameters)
    : m_generators{{{parameters[0], parameters[1]}, {parameters[2], parameters[3]}}},
      m_entrySlot(m_generators),
      m_packetSlot(m_generators) {}

void GNwEncryptor::SetStates(uint32_t key) {
    m_generators[kSizeGenerator].SetState(key);
    m_generators[kDataGenerator].SetState(key << 1);
}

void GNwEncryptor::Advance(int packets) {
    for (; packets > 0; --packets) {
        for (GNwKeyGenerator& generator : m_generators) generator.Step();
    }
}

uint32_t GNwEncryptor::XorValue(uint32_t value, Generator generator) {
    value ^= m_generators[generator].GetValue();
    m_generators[generator].Step();
    return value;
}

void GNwEncryptor::XorBuffer(std::span<uint8_t> bytes, Generator generator) {
    // A local copy stays in registers; the member could be changed by any byte that is stored.
    GNwKeyGenerator keys = m_generators[generator];
    for (; bytes.size() >= sizeof(uint32_t); bytes = bytes.subspan(sizeof(uint32_t))) {
        GNwStore(bytes.data(), GNwLoad<uint32_t>(bytes.data()) ^ keys.GetValue());
        keys.Step();
    }
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= keys.GetValue() >> 8 * i;
    if (!bytes.empty()) keys.Step();
    m_generators[generator] = keys;
}

GNwEncryptor::Digest GNwEncryptor::GetBufferDigest(std::span<const uint8_t> bytes) {
    return GUtMD5(bytes.data(), bytes.size());
}

bool GNwEncryptor::GetFileDigest(const char* fileName, Digest& digest) {
    const std::optional<std::string> content = platform::ReadFile(fileName);
    if (!content) {
        debug_out << "GNwEncryptor:: Unable to caculate file checksum: " << fileName << "\n";
        return false;
    }
    digest = GUtMD5(content->data(), content->size());
    return true;
}

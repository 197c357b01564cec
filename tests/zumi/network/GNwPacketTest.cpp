#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/RawPeer.h"
#include "zumi/Utility/GUtSettings.h"

namespace {

using test::Bytes;
using test::MakePacket;
using test::Sealed;

TEST(GNwPacket, SealedBytesFollowTheWireFormat) {
    GNwPacketCodec codec(GNwTCPCipherParameters());
    // The generators start at 88888889 and CCCCCCCB; the second goes on 11D99236, 5D755459, 20143BE5.
    EXPECT_EQ(Sealed(codec, MakePacket({'a', 'b', 'c'})),
              (Bytes{0x19, 0x00,              // 25 bytes
                     0x90, 0x88, 0x88, 0x88,  // 25 ^ 88888889
                     0x2B, 0xD3, 0x18, 0xF2,  // CRC-32 of the ciphered bytes
                     0x90, 0x88,              // sequence 0 ^ 8890
                     0xCA, 0xCC, 0xCC, 0xCC,  // type 1, parameter 0, number 0
                     0x37, 0x92, 0xDA, 0x11,  // 1 piece, index 0, piece size 3
                     0x59, 0x54, 0x14, 0x3F, 0x86}));
    // One step on, whatever the first packet's length: 01E6BF17 and 11D99236.
    EXPECT_EQ(Sealed(codec, MakePacket({}, PT_GUARANTEED_ORDERED, 1)),
              (Bytes{0x16, 0x00, 0x01, 0xBF, 0xE6, 0x01, 0xCE, 0xA3, 0xDD, 0x0B, 0x00,
                     0xBF, 0x37, 0x92, 0xD8, 0x11, 0x58, 0x54, 0x75, 0x5D, 0xE5, 0x3B}));

    // A connection key sets the generators to 01020304 and 02040608.
    GNwPacketCodec keyed(GNwTCPCipherParameters());
    keyed.SetStates(0x01020304);
    EXPECT_EQ(Sealed(keyed, MakePacket({'a', 'b', 'c'})),
              (Bytes{0x19, 0x00, 0x1D, 0x03, 0x02, 0x01, 0x71, 0xCE, 0x86, 0x3A, 0x1D, 0x03, 0x09,
                     0x06, 0x04, 0x02, 0xB1, 0x04, 0x79, 0x5E, 0x16, 0x90, 0x95, 0x44, 0x4E}));
}

TEST(GNwPacket, DecryptCatchesUpAndRefusesWhatIsOld) {
    // The packet that a sender seals as its `index`th, counted without wrapping.
    const auto nth = [](int index) {
        GNwEncryptor sender(GNwTCPCipherParameters());
        sender.Advance(index);
        GNwPacketPtr packet = MakePacket({7, 8});
        packet->SetSequence(index % 65530);
        packet->Encrypt(sender);
        return packet;
    };
    const struct {
        int index;
        const char* refusal;
    } steps[] = {{0, nullptr},     {0, "duplicated"}, {3, nullptr},          {100, nullptr},  {50, "out-of-order"},
                 {40000, nullptr}, {65535, nullptr},  {65529, "size check"}, {65536, nullptr}};

    GNwEncryptor receiver(GNwTCPCipherParameters());
    int last = GNwPacket::kNoSequence;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.index);
        test::LogCapture log;
        EXPECT_EQ(nth(step.index)->Decrypt(receiver, last, false), !step.refusal);
        const GNwPacketPtr packet = nth(step.index);
        ASSERT_EQ(packet->Decrypt(receiver, last), !step.refusal);
        if (step.refusal) {
            EXPECT_TRUE(log.Contains(step.refusal));
        } else {
            EXPECT_EQ(test::ToBytes(packet->Body()), (Bytes{7, 8}));
            EXPECT_EQ(last, step.index % 65530);
        }
    }
}

TEST(GNwPacket, CipherParametersComeFromTheSettings) {
    const GUtSettings settings(
        "good = 0xFFFFFFFF, 2,-3, 0x10\nshort = 1, 2, 3\nlong = 1,2,3,4,5\nwide = 1,2,3,0x100000000");
    const GNwCipherParameters fallback = {9, 9, 9, 9};
    EXPECT_EQ(GNwReadCipherParameters(settings, "good", fallback),
              (GNwCipherParameters{0xFFFFFFFF, 2, 0xFFFFFFFD, 16}));
    for (const char* name : {"missing", "short", "long", "wide"}) {
        EXPECT_EQ(GNwReadCipherParameters(settings, name, fallback), fallback) << name;
    }
}

TEST(GNwPacket, TypedAccessStaysInsideTheBody) {
    GNwPacket packet(10);
    packet.PutByte(1);
    packet.PutShort(0x0302);
    packet.PutFloat(1.0f);
    packet.PutString("a");
    test::LogCapture log;
    packet.PutInt(5);
    packet.PutStringAt(9, "b");
    EXPECT_TRUE(log.Contains("m_nCurrentPos < m_nAllocSize") && log.Contains("nBytePos < m_nAllocSize"));
    packet.SetDataSize(GNwPacket::kUpToCursor);
    EXPECT_EQ(test::ToBytes(packet.Body()), (Bytes{1, 2, 3, 0, 0, 0x80, 0x3F, 'a', 0}));

    packet.ResetCursor();
    EXPECT_EQ(packet.GetByte(), 1);
    EXPECT_EQ(packet.GetShort(), 0x0302);
    EXPECT_EQ(packet.GetFloat(), 1.0f);
    EXPECT_EQ(packet.GetString(), "a");
    EXPECT_EQ(packet.GetInt(), 0u);

    packet.SetPacketType(0x81);
    EXPECT_EQ(packet.PacketType(), PT_GUARANTEED_ORDERED);
    EXPECT_FALSE(packet.IsGuaranteed());
}

}  // namespace

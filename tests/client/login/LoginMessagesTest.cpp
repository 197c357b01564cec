#include <gmock/gmock.h>

#include "client/systems/login/LoginMessages.h"
#include "tests/support/MemoryStub.h"

using namespace X7::Login;
using Bytes = std::vector<uint8_t>;

namespace {

// The key 1540, then the body's size in bits (20 bits, padded to the byte) and its bytes.
Bytes GamebaseList(uint8_t bits, Bytes body) {
    Bytes bytes = {0x04, 0x06, bits, 0, 0};
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

}  // namespace

// The client reads the count and the first gamebase alone, so what follows it may be missing or cut.
TEST(LoginMessages, AGamebaseListIsReadUpToItsFirstEntry) {
    GDsSerializableFactory factory;
    factory.Register<SLMSG_GAMEBASE_LIST>();
    const auto read = [&factory](const Bytes& bytes) -> std::optional<std::vector<int32_t>> {
        const auto msg = test::FromWireBytes(bytes, factory);
        if (!msg) return std::nullopt;
        std::vector<int32_t> ids;
        for (const auto& gamebase : dynamic_cast<SLMSG_GAMEBASE_LIST&>(*msg).m_gamebases) ids.push_back(gamebase.m_iID);
        return ids;
    };
    // A count, then a gamebase of 16 bits and a value of 32 for each.
    EXPECT_EQ(read(GamebaseList(56, {3, 7, 0, 9, 0, 0, 0})), std::vector{7}) << "two entries missing";
    EXPECT_EQ(read(GamebaseList(80, {3, 7, 0, 9, 0, 0, 0, 8, 0, 1})), std::vector{7}) << "the second cut";
    EXPECT_EQ(read(GamebaseList(8, {0})), std::vector<int32_t>());
    EXPECT_EQ(read(GamebaseList(24, {1, 7, 0})), std::nullopt) << "the first cut";

    SLMSG_GAMEBASE_LIST list;
    list.m_gamebases = {{.m_iID = 7, .m_iValue = 9}, {.m_iID = 8, .m_iValue = 10}};
    EXPECT_EQ(test::WireBytes(list), GamebaseList(104, {2, 7, 0, 9, 0, 0, 0, 8, 0, 10, 0, 0, 0}));
}

#include <gmock/gmock.h>

#include "client/systems/bank/BankMessages.h"
#include "tests/support/MemoryStub.h"

using namespace X7::bank;
using Bytes = std::vector<uint8_t>;

// A text is its length with the zero in 11 bits, and from the next byte on its characters.
TEST(BankMessages, TravelWithoutTypeTags) {
    BANKMSG_CC_WITHDRAW withdraw;
    withdraw.m_amounts = {300, -2};
    withdraw.m_strPasswordHash = "ab";
    EXPECT_EQ(test::WireBytes(withdraw), (Bytes{0x03, 0x12, 0x2C, 1, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 3, 0, 'a', 'b', 0}));

    GDsSerializableFactory factory;
    factory.Register<BANKMSG_CC_TRANSFER_RESULT>();
    Bytes bytes = {0x06, 0x12, 200, 2, 0, 'A', 0, 2, 0, 'B', 0, 100, 0, 0, 0, 7, 0, 0, 0};
    const auto msg = test::FromWireBytes(bytes, factory);
    ASSERT_TRUE(msg);
    const auto& result = dynamic_cast<BANKMSG_CC_TRANSFER_RESULT&>(*msg);
    EXPECT_EQ(static_cast<int>(result.m_eResult), 200);
    EXPECT_EQ(result.m_strSender, "A");
    EXPECT_EQ(result.m_strReceiver, "B");
    EXPECT_EQ(result.m_amounts.m_iMoney, 100);
    EXPECT_EQ(result.m_amounts.m_iGameMoney, 7);

    bytes.pop_back();
    EXPECT_FALSE(test::FromWireBytes(bytes, factory));
}

TEST(BankFee, IsTheFloorOfAProductRoundedToFloat) {
    EXPECT_EQ(TransferFee(0.05f, 30), 1);
    EXPECT_EQ(TransferFee(0.01f, 100), 1) << "in double it is 0.99999998";
    EXPECT_EQ(TransferFee(3, 16'777'217), 50'331'652) << "an amount first rounded to float would give 50331648";
    EXPECT_EQ(TransferFee(4, 1 << 30), int64_t{1} << 32);
}

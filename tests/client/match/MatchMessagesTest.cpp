#include <gmock/gmock.h>

#include "client/systems/match/MatchMessages.h"
#include "client/systems/reward/CtRewardSystem.h"
#include "tests/support/MemoryStub.h"

using namespace X7;
using Bytes = std::vector<uint8_t>;

// Tag 0 in bits 0 to 2, the count 32 in bits 3 to 9, the value from bit 10, and the end mark 6 from bit 42.
TEST(MatchMessages, AnEntryRequestIsTyped) {
    SMCMSG_ENTER_REQUEST request;
    request.m_iMatchID = 5;
    EXPECT_EQ(test::WireBytes(request), (Bytes{0x01, 0x0A, 0x00, 0x15, 0, 0, 0, 0x18}));
}

TEST(MatchMessages, AGameMessageIsRaw) {
    SMCMSG_MATCH_COMMON msg;
    msg.m_eKind = MatchMsgKind::Game;
    msg.m_iMsgID = 500;
    msg.m_iMatchID = 3;
    msg.m_iSubID = 7;
    msg.m_iValue = -2;
    msg.m_strText = "ab";
    EXPECT_EQ(test::WireBytes(msg),
              (Bytes{0x04, 0x0A, 2, 0xF4, 1, 3, 0, 0, 0, 7, 0, 0xFE, 0xFF, 0xFF, 0xFF, 3, 0, 'a', 'b', 0}));
}

// The key, the body's size in 20 bits, then the ID, the text "ab" and two bytes that nothing reads.
TEST(MatchMessages, AGameMessageLeavesWhatFollowsItsTextUnread) {
    GDsSerializableFactory factory;
    factory.Register<SMCMSG_GAME_COMMON>();
    const auto msg = test::FromWireBytes(Bytes{0x03, 0x0A, 64, 0, 0, 9, 3, 0, 'a', 'b', 0, 0xFF, 0xFF}, factory);
    ASSERT_TRUE(msg);
    const auto& common = dynamic_cast<SMCMSG_GAME_COMMON&>(*msg);
    EXPECT_EQ(common.m_iMsgID, 9);
    EXPECT_EQ(common.m_strText, "ab");
}

TEST(MatchMessages, OfARecordsTwoRanksTheSecondCounts) {
    constexpr uint32_t kOneAndAHalf = 0x3FC00000;
    Bytes bytes = {0x0B, 0x0A, /*count*/ 1, 0, /*ID*/ 9, 0, 0, 0, /*name*/ 2, 0, 'A', 0};
    for (const uint32_t word : {1u, 2u, 3u, 4u, kOneAndAHalf, 5u, 6u, 7u, 8u, 10u, 11u}) {
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(word >> shift));
    }
    bytes.push_back(0b01);

    GDsSerializableFactory factory;
    factory.Register<SMCMSG_MATCH_RANKLIST>();
    const auto msg = test::FromWireBytes(bytes, factory);
    ASSERT_TRUE(msg);
    const RankInfo& r = dynamic_cast<SMCMSG_MATCH_RANKLIST&>(*msg).m_ranks.at(0);
    EXPECT_THAT((std::vector{r.iID, r.iAllTurn, r.iWinTurn, r.iScore, r.iRank, r.iGroupID, r.iRegTime, r.iUserAppStatus,
                             r.iLevel}),
                testing::ElementsAre(9, 2, 3, 4, 5, 6, 7, 8, 10));
    EXPECT_EQ(r.sName, "A");
    EXPECT_EQ(r.fRankScore, 1.5f);
    EXPECT_TRUE(r.bVIP);

    bytes[2] = 2;
    EXPECT_FALSE(test::FromWireBytes(bytes, factory)) << "a count beyond the records";
}

TEST(RewardItems, AreReadAsPairs) {
    using Pairs = std::map<int32_t, int32_t>;
    const std::pair<const char*, Pairs> cases[] = {
        {"1002:1;1001:2", {{1001, 2}, {1002, 1}}},
        {"1001:2;", {{1001, 2}}},
        {"", {}},
        {"1001", {{1001, 0}}},
        {"5:1;5:9", {{5, 1}}},
        {"x:3;7:y; 8: -2", {{0, 0}, {7, 0}, {8, -2}}},
    };
    for (const auto& [text, expected] : cases) {
        Pairs pairs{{99, 99}};
        reward::CtRewardSystem::ParsePairs(text, ";", ":", pairs);
        EXPECT_EQ(pairs, expected) << text;
    }
}

#include <gmock/gmock.h>

#include "client/systems/friend/FriendMessages.h"
#include "tests/support/MemoryStub.h"

using namespace X7::relation;
using Bytes = std::vector<uint8_t>;

TEST(FriendMessages, AFlagShiftsWhatFollowsByOneBit) {
    SFriendMsgAskConfirm answer;
    answer.m_bAccept = true;
    answer.m_iAskerKey = RelationKeyOf(1002);
    answer.m_iRequest = 5;
    EXPECT_EQ(test::WireBytes(answer), (Bytes{0x06, 0xD4, 0xD5, 0x07, 0, 0x02, 0x0A, 0, 0, 0, 0}));

    SFriendMsgFriendListDetail list;
    list.m_items.push_back({7,
                            {.m_iDetail1 = 1,
                             .m_iDetail2 = 2,
                             .m_iDetail3 = 3,
                             .m_uDetail4 = 200,
                             .m_iLevel = 9,
                             .m_bOnline = true,
                             .m_iGender = 1,
                             .m_iSortValue = 6,
                             .m_bMarked = true}});
    EXPECT_EQ(test::WireBytes(list), (Bytes{0x0A, 0xD4, 0, 1, 0, 7, 0, 0,   0, 1, 0, 0, 0,    2, 0, 0, 0, 3,
                                            0,    0,    0, 9, 0, 0, 0, 200, 3, 0, 0, 0, 0x0C, 0, 0, 0, 2}));
}

TEST(FriendMessages, TheTwoIDsSwapPlacesBetweenAddingAndDeleting) {
    const auto bytesOf = [](auto msg) {
        msg.m_iPlayerID = 2;
        msg.m_iKey = RelationKeyOf(2);
        msg.m_strName = "B";
        return test::WireBytes(msg);
    };
    EXPECT_EQ(bytesOf(SFriendMsgAddConfirm()), (Bytes{0x07, 0xD4, 0, 2, 0, 0, 0, 2, 0, 0, 1, 2, 0, 'B', 0, 0}));
    EXPECT_EQ(bytesOf(SFriendMsgDelResult()), (Bytes{0x04, 0xD4, 0, 2, 0, 0, 1, 2, 0, 0, 0, 2, 0, 'B', 0, 0}));
    EXPECT_EQ(RelationKeyOf(INT32_MAX), INT32_MIN + 0xFFFFFF);
}

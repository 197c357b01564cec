#include <gmock/gmock.h>

#include "client/systems/mail/MailMessages.h"
#include "client/systems/mail/MailTime.h"
#include "platform/Clock.h"
#include "tests/support/MemoryStub.h"

using namespace X7::mail;
using Bytes = std::vector<uint8_t>;

// After the key, an integer is the tag 0 in 3 bits, its width in 7, its value, and the end mark 6 in 3.
TEST(MailMessages, TravelWithTypeTags) {
    CCmMailSysMsg_OpenMailBox open;
    EXPECT_EQ(test::WireBytes(open), (Bytes{0x03, 0xD8, 0x00, 0xFD, 0xFF, 0xFF, 0xFF, 0x1B}));

    CCmCtMailSysMsg_DeleteMailResult deleted;
    deleted.m_iMailID = 7;
    EXPECT_EQ(test::WireBytes(deleted), (Bytes{0x15, 0xD8, 0x00, 0x1D, 0x00, 0x00, 0x00, 0x18, 0x88, 0x00, 0x03}));
}

TEST(MailMessages, CarryAMailInWireOrder) {
    CCmCtMailSysMsg_ReadMailResult read;
    read.m_mail = {.m_eType = MailType::Parcel,
                   .m_iMailID = 9,
                   .m_iSenderID = 1001,
                   .m_strSender = "A",
                   .m_strReceiver = "B",
                   .m_strTitle = "T",
                   .m_strContent = "C",
                   .m_bRead = true,
                   .m_strSentTime = "s",
                   .m_strReadTime = "r",
                   .m_iDaysLeft = 6,
                   .m_iItemTID = 3005,
                   .m_iItemCount = 2,
                   .m_iMoney = 300,
                   .m_iReservedID = 5};
    Bytes bytes = {0x14, 0xD8, 0x40, 0x04, 0x18, 0x08, 0x02, 0x03, 0x94, 0x00, 0x00, 0x00, 0x60, 0x80, 0xD2,
                   0x07, 0x00, 0x00, 0x0C, 0x50, 0x01, 0x00, 0x00, 0x80, 0x01, 0xEA, 0x5D, 0x00, 0x00, 0x30,
                   0x40, 0x02, 0x00, 0x00, 0x00, 0x06, 0x88, 0x25, 0x00, 0x00, 0xC0, 0x13, 0x00, 0x41, 0x00,
                   0x9E, 0x00, 0x00, 0x42, 0x00, 0x9E, 0x00, 0x00, 0x54, 0x00, 0x9E, 0x00, 0x00, 0x43, 0x00,
                   0x46, 0xA0, 0x27, 0x00, 0x73, 0x00, 0x46, 0x80, 0x27, 0x00, 0x72, 0x00, 0x06};
    EXPECT_EQ(test::WireBytes(read), bytes);

    GDsSerializableFactory factory;
    factory.Register<CCmCtMailSysMsg_ReadMailResult>();
    const auto msg = test::FromWireBytes(bytes, factory);
    ASSERT_TRUE(msg);
    read.m_mail.m_iDaysLeft = 0;
    EXPECT_EQ(dynamic_cast<CCmCtMailSysMsg_ReadMailResult&>(*msg).m_mail, read.m_mail);
}

TEST(MailMessages, DoNotTrustTheCountOfAList) {
    GDsSerializableFactory factory;
    factory.Register<CCmCtMailSysMsg_RecvedNewMail>();
    const auto negative = test::FromWireBytes(Bytes{0x17, 0xD8, 0x00, 0xFD, 0xFF, 0xFF, 0xFF, 0x1B}, factory);
    ASSERT_TRUE(negative);
    EXPECT_TRUE(dynamic_cast<CCmCtMailSysMsg_RecvedNewMail&>(*negative).m_mails.empty());
    EXPECT_FALSE(test::FromWireBytes(Bytes{0x17, 0xD8, 0x00, 0xFD, 0xFF, 0xFF, 0xFF, 0x19}, factory));
}

TEST(MailTime, CountsWholeDaysAcrossDaylightTime) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    platform::ManualClock clock;
    // 2021-3-29 12:00 local time, a day after the clocks went forward.
    clock.SetCalendarTime(1617012000);

    EXPECT_EQ(CountDaysLeft("2021-3-28 0:0:0", 7), 6);
    EXPECT_EQ(CountDaysLeft("2021-3-27 11:30:0", 7), 6) << "47.5 hours have passed, not 48.5";
    EXPECT_EQ(CountDaysLeft("2021-3-27 11:0:0", 7), 5);
    EXPECT_EQ(CountDaysLeft("2021-3-1", 7), 0);
    EXPECT_EQ(CountDaysLeft("2021-4-9", 0), 0);
    for (const char* nonsense : {"", "soon", "-2147483648--2147483648"}) EXPECT_EQ(CountDaysLeft(nonsense, 7), 0);
    EXPECT_EQ(FormatListTime("2009-3-7 8:5:0"), "08:05 09-03-07");
}

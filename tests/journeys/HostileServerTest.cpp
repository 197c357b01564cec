#include "client/systems/mail/CtMailSystem.h"
#include "tests/journeys/support/Journey.h"

using namespace X7::mail;

namespace {

using HostileServerJourney = test::Journey;

// The news of new mails: their count, and then a single one.
struct CountedMails : MailMsg<CountedMails, CCmCtMailSysMsg_RecvedNewMail::kID> {
    CountedMails(int32_t count, int32_t mailID, const char* title) : m_iCount(count) {
        m_mail.m_iMailID = mailID;
        m_mail.m_strTitle = title;
    }

    bool Fields(GDsArchive& a) { return a.Int(m_iCount, 32) && a.Record(m_mail); }

    int32_t m_iCount;
    CMailDetails m_mail;
};

}  // namespace

TEST_F(HostileServerJourney, AFalseListCountIsDroppedAndTheNextMessageHandled) {
    LogIn();
    Click("Lobby Mail Button");
    UntilSees("A welcome gift");

    Server().GetGamebase().Broadcast(CountedMails(2147483647, 901, "Forged"));
    Server().GetGamebase().Broadcast(CountedMails(1, 902, "Honest"));

    UntilSees("Honest");
    EXPECT_FALSE(Sees("Forged"));
    EXPECT_TRUE(Log().Contains("ConstructMsg fail!"));
    EXPECT_EQ(gClient->GetCurrentStageType(), X7::STAGE_LOBBY);
}
